-- Which companies each user may work with, and the suite's CNPJ formatting.
CREATE TABLE korva.usuario_empresa (
    usuario        varchar(30) NOT NULL,
    codigo_empresa numeric(4) NOT NULL,
    PRIMARY KEY (usuario, codigo_empresa)
);
-- A rights table: users read it, only the owner account maintains it.
REVOKE INSERT, UPDATE, DELETE ON korva.usuario_empresa FROM korva_usuario;

-- 1 when the logged-in user may work with the company, else 0.
CREATE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa
                              WHERE usuario = upper(session_user)
                                AND codigo_empresa = p_codigo_empresa)
                THEN 1 ELSE 0 END
$$;

-- A CNPJ of up to 14 digits as 99.999.999/9999-99 (left-padded with zeros); anything that is
-- not digits is dropped first. NULL stays NULL.
CREATE FUNCTION korva.formata_cnpj(p_cnpj text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(lpad(regexp_replace(p_cnpj, '[^0-9]', '', 'g'), 14, '0'),
                          '^(\d{2})(\d{3})(\d{3})(\d{4})(\d{2})$', '\1.\2.\3/\4-\5')
$$;

-- A CPF of up to 11 digits as 999.999.999-99 (left-padded with zeros); anything that is not
-- digits is dropped first. NULL stays NULL.
CREATE FUNCTION korva.formata_cpf(p_cpf text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(lpad(regexp_replace(p_cpf, '[^0-9]', '', 'g'), 11, '0'),
                          '^(\d{3})(\d{3})(\d{3})(\d{2})$', '\1.\2.\3-\4')
$$;
