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
-- Partners' addresses and credentials are set up by an administrator (the owner account, which
-- also maintains the rights tables): users read the rows but not the password, and change
-- nothing. The features that authenticate read the password through
-- korva_mat.senha_integracao_api.
REVOKE ALL ON korva_mat.integracao_api FROM korva_usuario;
GRANT SELECT (id_integracao_api, nome, url, usuario, dominio, id_integracao_api_principal)
    ON korva_mat.integracao_api TO korva_usuario;

CREATE FUNCTION korva_mat.senha_integracao_api(p_id_integracao_api numeric) RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    SELECT senha FROM korva_mat.integracao_api WHERE id_integracao_api = p_id_integracao_api
$$;
REVOKE EXECUTE ON FUNCTION korva_mat.senha_integracao_api(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION korva_mat.senha_integracao_api(numeric) TO korva_usuario;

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
