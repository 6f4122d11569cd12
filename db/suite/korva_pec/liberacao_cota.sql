-- Prices released above the purchase quota for one order, species and payment form on a
-- quota date (data_vencimento); the newest release counts (highest key).
CREATE SEQUENCE korva_pec.sq_liberacao_cota;
CREATE TABLE korva_pec.liberacao_cota (
    id_liberacao_cota     numeric NOT NULL PRIMARY KEY,
    codigo_empresa        numeric(4) NOT NULL,
    id_ordem_compra_gado  numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_especie_gado       numeric NOT NULL,
    forma_pagamento       varchar(2) NOT NULL,
    data_vencimento       timestamp(0) without time zone NOT NULL,
    valor_arroba_liberado numeric NOT NULL,
    id_lote_abate_preco   numeric,
    usuario_liberacao     varchar(30),
    data_liberacao        timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX liberacao_cota_ordem ON korva_pec.liberacao_cota (id_ordem_compra_gado, id_especie_gado);
