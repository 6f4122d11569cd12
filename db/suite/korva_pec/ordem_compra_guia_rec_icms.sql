-- ICMS collection guides paid for the entry invoices of an order.
CREATE SEQUENCE korva_pec.sq_ordem_compra_guia_rec_icms;
CREATE TABLE korva_pec.ordem_compra_guia_rec_icms (
    id_ordem_compra_guia_rec_icms numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_nota_entrada               numeric REFERENCES korva_mat.nota_entrada,
    numero_guia                   varchar(60),
    data_pagamento                timestamp(0) without time zone,
    valor                         numeric
);
CREATE INDEX ordem_compra_guia_rec_icms_ordem
    ON korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
