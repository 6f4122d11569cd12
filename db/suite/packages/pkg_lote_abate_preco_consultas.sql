-- Values the price lines of a slaughter lot read: the company's purchase unit, a weighing
-- class's money discount in a currency index and the index's currency sign.
RESET ROLE;
CREATE SCHEMA pkg_param_ordem_compra_gado AUTHORIZATION korva;
CREATE SCHEMA pkg_classificacao_pesagem AUTHORIZATION korva;
CREATE SCHEMA pkg_indice AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_param_ordem_compra_gado, pkg_classificacao_pesagem, pkg_indice
    TO korva_usuario;
SET ROLE korva;

-- "@" (per arroba; stored as "@" or "A") or "K" (per kilogram); "@" when the company has none.
CREATE FUNCTION pkg_param_ordem_compra_gado.unidade_compra(p_codigo_empresa numeric)
    RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT CASE WHEN p.unidade_compra IN ('@', 'A') THEN '@'
                                 ELSE coalesce(p.unidade_compra, '@') END
                       FROM korva_pec.parametro_ordem_compra_gado p
                      WHERE p.codigo_empresa = p_codigo_empresa), '@')
$$;

CREATE FUNCTION pkg_classificacao_pesagem.valor_desconto_por_indice(
    p_id_classificacao_pesagem numeric, p_codigo_indice numeric) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT i.valor_desconto
                       FROM korva_pec.classificacao_pesagem_indice i
                      WHERE i.id_classificacao_pesagem = p_id_classificacao_pesagem
                        AND i.codigo_indice = p_codigo_indice),
                    (SELECT c.valor_desconto
                       FROM korva_pec.classificacao_pesagem c
                      WHERE c.id_classificacao_pesagem = p_id_classificacao_pesagem))
$$;

CREATE FUNCTION pkg_indice.cifra_moeda(p_codigo_indice numeric) RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT coalesce(i.cifra_moeda, i.sigla)
                       FROM korva_fin.indice i WHERE i.codigo_indice = p_codigo_indice), 'R$')
$$;
