-- One row per exchange with a partner API: what was sent, what came back, and whether the
-- exchange is still pending (resolve_integracao = 1) until a later exchange of the same
-- resource, identifier and key resolves it. Written on a connection of its own, so rows survive
-- a rollback of the caller's work.
CREATE SEQUENCE korva_mat.sq_integracao_log;
CREATE TABLE korva_mat.integracao_log (
    id_integracao_log     numeric NOT NULL PRIMARY KEY,
    id_integracao_recurso numeric NOT NULL REFERENCES korva_mat.integracao_recurso,
    timestamp_log         timestamp(0) without time zone NOT NULL,
    identificador         varchar(200),
    chave                 varchar(200),
    situacao              varchar(200),
    json_envio            text,
    json_retorno          text,
    mensagem_retorno      text,
    resolve_integracao    numeric(1) NOT NULL DEFAULT 0,
    id_resolve_integracao numeric
);
CREATE INDEX integracao_log_pendente
    ON korva_mat.integracao_log (id_integracao_recurso, chave, identificador)
    WHERE resolve_integracao = 1;
