-- Banks and the bank accounts of entities (payees of advances and settlements).
-- REMESSA_PAGAMENTO_ELETRONICO not null marks a bank that takes electronic-payment
-- remittances; LEIAUTE_PAGFOR names its remittance layout ("CNAB 240" for Bradesco's).
CREATE TABLE korva_fin.banco (
    codigo_banco                 numeric NOT NULL PRIMARY KEY,
    nome                         varchar(100) NOT NULL,
    remessa_pagamento_eletronico varchar(30),
    leiaute_pagfor               varchar(30)
);

CREATE SEQUENCE korva_fin.sq_conta_corrente_entidade;
CREATE TABLE korva_fin.conta_corrente_entidade (
    id_conta_corrente_entidade numeric NOT NULL PRIMARY KEY,
    id_entidade                numeric NOT NULL REFERENCES korva_ven.entidade,
    codigo_banco               numeric REFERENCES korva_fin.banco,
    agencia                    varchar(10),
    digito_agencia             varchar(2),
    conta                      varchar(20),
    digito_conta               varchar(2),
    tipo                       numeric(1),
    tipo_conta                 numeric(1),
    nome                       varchar(100),
    ativa                      numeric(1),
    cnpj_cpf_favorecido        varchar(18),
    tipo_pessoa_favorecido     varchar(1)
);
CREATE INDEX conta_corrente_entidade_entidade ON korva_fin.conta_corrente_entidade (id_entidade);
