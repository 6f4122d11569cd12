-- Advances paid to the cattle owner of an order before the settlement.
CREATE SEQUENCE korva_pec.sq_adiantamento_compra_gado;
CREATE TABLE korva_pec.adiantamento_compra_gado (
    id_adiantamento_compra_gado numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado        numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data_pagamento              timestamp(0) without time zone,
    valor                       numeric,
    tipo                        varchar(60),
    favorecido                  varchar(100),
    cnpj_cpf_favorecido         varchar(18),
    tipo_pessoa_favorecido      varchar(1),
    codigo_banco                numeric,
    agencia                     varchar(10),
    digito_agencia              varchar(2),
    conta_corrente              varchar(20),
    digito_conta_corrente       varchar(2),
    tipo_conta                  numeric(1),
    deduz_acerto_final          numeric(1) NOT NULL DEFAULT 1,
    sequencial_especie_titulo   numeric,
    codigo_empenho              numeric,
    codigo_empresa_local        numeric(4),
    sequencial_titulo_pagar     numeric
);
CREATE INDEX adiantamento_compra_gado_ordem
    ON korva_pec.adiantamento_compra_gado (id_ordem_compra_gado);
