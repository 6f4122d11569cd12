-- Receipts of an order's cattle at the plant, the received cattle by species, and the
-- producer invoices that came with them.
CREATE SEQUENCE korva_pec.sq_recebimento_gado;
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado      numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado     numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    numero_recebimento       numeric,
    data_recebimento         timestamp(0) without time zone,
    procedencia              varchar(200),
    sequencial_transportadora numeric,
    placa_caminhao           varchar(8),
    conferente               varchar(60),
    observacao               varchar(4000),
    id_entidade_proprietario numeric,
    id_propriedade_rural     numeric,
    pecuarista_principal     numeric(1) DEFAULT 0
);
CREATE INDEX recebimento_gado_ordem ON korva_pec.recebimento_gado (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_item_recebimento_gado;
CREATE TABLE korva_pec.item_recebimento_gado (
    id_item_recebimento_gado numeric NOT NULL PRIMARY KEY,
    id_recebimento_gado      numeric NOT NULL REFERENCES korva_pec.recebimento_gado,
    id_especie_gado          numeric,
    quantidade               numeric
);
CREATE INDEX item_recebimento_gado_receb ON korva_pec.item_recebimento_gado (id_recebimento_gado);

CREATE SEQUENCE korva_pec.sq_nota_fiscal_produtor;
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado    numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_entidade             numeric,
    id_propriedade_rural    numeric,
    id_especie_gado         numeric,
    numero_nota             numeric,
    quantidade              numeric
);
CREATE INDEX nota_fiscal_produtor_ordem ON korva_pec.nota_fiscal_produtor (id_ordem_compra_gado);
