-- Payee bank accounts of an order's settlement.
CREATE SEQUENCE korva_pec.sq_acerto_conta_bancaria;
CREATE TABLE korva_pec.acerto_conta_bancaria (
    id_acerto_conta_bancaria   numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado       numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_conta_corrente_entidade numeric NOT NULL REFERENCES korva_fin.conta_corrente_entidade
);
CREATE INDEX acerto_conta_bancaria_ordem ON korva_pec.acerto_conta_bancaria (id_ordem_compra_gado);
