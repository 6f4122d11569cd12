-- Species, breeds and weighing classifications of purchased cattle; the payment terms of an
-- order and its property-monitoring requests.
CREATE TABLE korva_pec.especie_gado (
    id_especie_gado             numeric NOT NULL PRIMARY KEY,
    descricao                   varchar(100) NOT NULL,
    sexo                        varchar(1),
    codigo_material_recebimento numeric
);

CREATE TABLE korva_pec.raca (
    id_raca   numeric NOT NULL PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

CREATE TABLE korva_pec.classificacao_pesagem (
    id_classificacao_pesagem numeric NOT NULL PRIMARY KEY,
    descricao                varchar(100) NOT NULL
);

CREATE SEQUENCE korva_pec.sq_forma_pagamento_compra;
CREATE TABLE korva_pec.forma_pagamento_ordem_compra (
    id_forma_pagamen_ordem_compra numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    codigo_forma_pagamento        numeric,
    sequencial_especie_titulo     numeric,
    data                          timestamp(0) without time zone,
    porcentagem                   numeric,
    forma_pagamento               varchar(2)
);
CREATE INDEX forma_pagamento_ordem_compra_ordem
    ON korva_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_ordem_compra_monitoramento;
CREATE TABLE korva_pec.ordem_compra_monitoramento (
    id_ordem_compra_monitoramento numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric REFERENCES korva_pec.ordem_compra_gado,
    id_propriedade_rural          numeric,
    id_solicitacao                varchar(100),
    data_solicitacao              timestamp(0) without time zone,
    status_solicitacao            varchar(1),
    status_monitoramento          varchar(1),
    id_monitoramento              numeric
);
CREATE INDEX ordem_compra_monitoramento_ordem
    ON korva_pec.ordem_compra_monitoramento (id_ordem_compra_gado);
