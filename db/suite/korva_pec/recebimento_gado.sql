-- Cattle received for an order, the signature check of a receipt's documents, the producer's
-- invoices of an order, the settlement of each slaughter lot and the slaughter records of a
-- lot (a lot with a record has started its slaughter).

-- documentacao_aceita 1: the signatures were checked and the documents accepted.
CREATE SEQUENCE korva_pec.sq_recebimento_gado_assinatura;
CREATE TABLE korva_pec.recebimento_gado_assinatura (
    id_recebimento_gado_assinatura numeric NOT NULL PRIMARY KEY,
    documentacao_aceita            numeric(1),
    usuario                        varchar(30),
    data                           timestamp(0) without time zone
);

-- pecuarista_principal 1: the cattle came from another supplier than the order's owner.
CREATE SEQUENCE korva_pec.sq_recebimento_gado;
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado            numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado           numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    codigo_empresa                 numeric(4) NOT NULL,
    data_recebimento               timestamp(0) without time zone,
    id_propriedade_rural           numeric,
    id_entidade_proprietario       numeric REFERENCES korva_ven.entidade,
    pecuarista_principal           numeric(1) NOT NULL DEFAULT 0,
    quantidade                     numeric,
    id_recebimento_gado_assinatura numeric REFERENCES korva_pec.recebimento_gado_assinatura
);
CREATE INDEX recebimento_gado_ordem ON korva_pec.recebimento_gado (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_nota_fiscal_produtor;
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado    numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_propriedade_rural    numeric,
    id_entidade             numeric REFERENCES korva_ven.entidade,
    numero_nota             numeric NOT NULL,
    serie                   varchar(3),
    data_emissao            timestamp(0) without time zone,
    valor_total             numeric
);
CREATE INDEX nota_fiscal_produtor_ordem ON korva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

-- The settlement a slaughter lot belongs to; a cancelled settlement no longer covers it.
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS cancelado numeric(1) NOT NULL DEFAULT 0;
CREATE SEQUENCE korva_pec.sq_acerto_lote;
CREATE TABLE korva_pec.acerto_lote (
    id_acerto_lote numeric NOT NULL PRIMARY KEY,
    id_acerto      numeric NOT NULL REFERENCES korva_pec.acerto,
    id_lote_abate  numeric NOT NULL REFERENCES korva_pec.lote_abate
);
CREATE INDEX acerto_lote_lote ON korva_pec.acerto_lote (id_lote_abate);

CREATE SEQUENCE korva_pec.sq_registro_abate;
CREATE TABLE korva_pec.registro_abate (
    id_registro_abate numeric NOT NULL PRIMARY KEY,
    id_lote_abate     numeric NOT NULL REFERENCES korva_pec.lote_abate,
    data_registro     timestamp(0) without time zone NOT NULL,
    sequencia         numeric,
    usuario           varchar(30)
);
CREATE INDEX registro_abate_lote ON korva_pec.registro_abate (id_lote_abate);

-- Entry invoices received for an order.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric;
CREATE INDEX nota_entrada_ordem ON korva_mat.nota_entrada (id_ordem_compra_gado);
