-- Finance parameters of a company and the minimum days to a due date per commitment account.
CREATE SEQUENCE korva_fin.sq_parametros;
CREATE TABLE korva_fin.parametros (
    id_parametro           numeric NOT NULL PRIMARY KEY,
    codigo_empresa         numeric(4) NOT NULL UNIQUE,
    dias_minimo_vencimento numeric
);

CREATE TABLE korva_fin.parametros_empenho (
    id_parametro           numeric NOT NULL REFERENCES korva_fin.parametros,
    codigo_empenho         numeric NOT NULL,
    dias_minimo_vencimento numeric,
    PRIMARY KEY (id_parametro, codigo_empenho)
);
