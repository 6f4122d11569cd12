-- Sale contracts an order's cattle are bought for.
CREATE SEQUENCE korva_pec.sq_ordem_compra_gado_contrato;
CREATE TABLE korva_pec.ordem_compra_gado_contrato (
    id_ordem_compra_gado_contrato numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_contrato                   numeric NOT NULL REFERENCES korva_pcp.contrato
);
CREATE INDEX ordem_compra_gado_contrato_ordem
    ON korva_pec.ordem_compra_gado_contrato (id_ordem_compra_gado);
