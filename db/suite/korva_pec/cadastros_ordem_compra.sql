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
-- One monitoring request of a rural property to the monitoring service and its latest answer.
-- A request made outside any order has no order until one consults it.
CREATE TABLE korva_pec.ordem_compra_monitoramento (
    id_ordem_compra_monitoramento numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric REFERENCES korva_pec.ordem_compra_gado,
    id_propriedade_rural          numeric,
    usuario_solicitacao           varchar(30),
    data_solicitacao              timestamp(0) without time zone,
    id_solicitacao                varchar(100),
    situacao_solicitacao          varchar(1),
    mensagem                      varchar(4000),
    data_conclusao                timestamp(0) without time zone,
    id_monitoramento              numeric,
    situacao_monitoramento        varchar(1),
    bioma                         varchar(200),
    latitude                      varchar(50),
    longitude                     varchar(50),
    coordenadas_alteradas         varchar(50),
    parecer                       varchar(4000),
    tipo_monitoramento            varchar(100),
    data_monitoramento            timestamp(0) without time zone,
    anotacoes                     varchar(4000),
    status                        varchar(100),
    latitude_decimal              varchar(50),
    longitude_decimal             varchar(50),
    id_smba                       varchar(100),
    comercializacao               varchar(50),
    data_cadastro_partida         timestamp(0) without time zone,
    usuario_alteracao_pertida     varchar(100),
    blockchainhash                varchar(200),
    analise_cartografica_compl    varchar(4000),
    analise_cartografica_parecer  varchar(4000),
    link_pdf_resultado            varchar(1000)
);
CREATE INDEX ordem_compra_monitoramento_ordem
    ON korva_pec.ordem_compra_monitoramento (id_ordem_compra_gado);
