-- Partner services (APIs) and their resources, maintained by the integration set-up of the suite.
CREATE SEQUENCE korva_mat.sq_integracao_api;
CREATE TABLE korva_mat.integracao_api (
    id_integracao_api           numeric NOT NULL PRIMARY KEY,
    nome                        varchar(100) NOT NULL,
    url                         varchar(500),
    usuario                     varchar(100),
    senha                       varchar(200),
    dominio                     varchar(100),
    id_integracao_api_principal numeric REFERENCES korva_mat.integracao_api
);

CREATE SEQUENCE korva_mat.sq_integracao_recurso;
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso numeric NOT NULL PRIMARY KEY,
    id_integracao_api     numeric NOT NULL REFERENCES korva_mat.integracao_api,
    nome_recurso          varchar(100) NOT NULL,
    stored_procedure      varchar(200),
    frequencia            numeric,
    id_job                numeric,
    ponteiro_integracao   timestamp(0) without time zone,
    ultima_mensagem       varchar(4000),
    resolve_automatico    numeric(1) DEFAULT 0
);
CREATE INDEX integracao_recurso_api ON korva_mat.integracao_recurso (id_integracao_api);
