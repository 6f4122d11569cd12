-- Purchase quotas: the cash and term prices per arroba a company pays on a date, per species
-- and state. The newest quota of a date counts (highest key).
CREATE SEQUENCE korva_pec.sq_cota_compra_gado;
CREATE TABLE korva_pec.cota_compra_gado (
    id_cota_compra_gado numeric NOT NULL PRIMARY KEY,
    codigo_empresa      numeric(4) NOT NULL,
    data                timestamp(0) without time zone NOT NULL,
    usuario             varchar(30),
    data_cadastro       timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX cota_compra_gado_data ON korva_pec.cota_compra_gado (codigo_empresa, data);

CREATE SEQUENCE korva_pec.sq_item_cota_compra_gado;
CREATE TABLE korva_pec.item_cota_compra_gado (
    id_item_cota_compra_gado numeric NOT NULL PRIMARY KEY,
    id_cota_compra_gado      numeric NOT NULL REFERENCES korva_pec.cota_compra_gado,
    id_especie_gado          numeric NOT NULL REFERENCES korva_pec.especie_gado,
    uf                       varchar(2) NOT NULL,
    preco_avista             numeric,
    preco_aprazo             numeric
);
CREATE INDEX item_cota_compra_gado_cota ON korva_pec.item_cota_compra_gado (id_cota_compra_gado);
