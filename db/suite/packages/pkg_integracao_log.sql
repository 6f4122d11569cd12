-- The suite's integration-log package, as far as the partner clients call it: one exchange
-- becomes one row of korva_mat.integracao_log, stamped with the server time.
RESET ROLE;
CREATE SCHEMA pkg_integracao_log AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_integracao_log TO korva_usuario;
SET ROLE korva;

CREATE PROCEDURE pkg_integracao_log.inserir_log(
    p_id_integracao_recurso numeric, p_identificador text, p_chave text, p_situacao text,
    p_jsonenvio text, p_jsonretorno text, p_mensagemretorno text,
    p_resolve_pendencia numeric, p_id_tolvaranapi_contingencia numeric)
    LANGUAGE sql
AS $$
    INSERT INTO korva_mat.integracao_log
        (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
         situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
    VALUES (nextval('korva_mat.sq_integracao_log'), p_id_integracao_recurso,
            localtimestamp(0), p_identificador, p_chave, p_situacao, p_jsonenvio, p_jsonretorno,
            p_mensagemretorno, coalesce(p_resolve_pendencia, 0))
$$;
