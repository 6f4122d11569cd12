-- Signature cards of a rancher (the scanned card kept as a file). The newest by data_inclusao
-- counts; data_vigencia is set when a card is retired.
CREATE SEQUENCE korva_pec.sq_pecuarista_assinatura;
CREATE TABLE korva_pec.pecuarista_assinatura (
    id_pecuarista_assinatura   numeric NOT NULL PRIMARY KEY,
    id_entidade                numeric NOT NULL REFERENCES korva_pec.pecuarista,
    data_inclusao              timestamp(0) without time zone NOT NULL DEFAULT LOCALTIMESTAMP(0),
    data_vigencia              timestamp(0) without time zone,
    cartao_assinatura_nome     varchar(400),
    cartao_assinatura_arquivo  bytea
);
CREATE INDEX pecuarista_assinatura_entidade
    ON korva_pec.pecuarista_assinatura (id_entidade, data_inclusao);
