-- Taxpayer-registry replies kept for a day, so the same CNPJ and UF are not asked again.
CREATE TABLE korva.cache_cadastro (
    cnpj varchar(20) NOT NULL,
    uf   varchar(2) NOT NULL,
    xml  varchar(4000) NOT NULL,
    data timestamp NOT NULL DEFAULT LOCALTIMESTAMP
);
CREATE INDEX cache_cadastro_cnpj_uf ON korva.cache_cadastro (cnpj, uf);

-- Stores one reply: purges rows from before the day before yesterday, replaces this CNPJ and UF.
CREATE PROCEDURE korva.grava_cache_cadastro(p_cnpj varchar, p_uf varchar, p_xml varchar)
    LANGUAGE plpgsql
AS $$
BEGIN
    DELETE FROM korva.cache_cadastro WHERE data <= date_trunc('day', LOCALTIMESTAMP) - interval '2 days';
    DELETE FROM korva.cache_cadastro WHERE cnpj = p_cnpj AND uf = p_uf;
    INSERT INTO korva.cache_cadastro (cnpj, uf, xml) VALUES (p_cnpj, p_uf, p_xml);
END
$$;

-- The digits of a text, in order.
CREATE FUNCTION korva.so_numero(p_texto varchar) RETURNS varchar
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g')
$$;
GRANT SELECT, INSERT, DELETE ON korva.cache_cadastro TO korva_usuario;
GRANT EXECUTE ON PROCEDURE korva.grava_cache_cadastro(varchar, varchar, varchar) TO korva_usuario;
GRANT EXECUTE ON FUNCTION korva.so_numero(varchar) TO korva_usuario;
