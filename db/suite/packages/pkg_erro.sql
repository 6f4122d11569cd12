-- Turns a raw error message (as the client received it) into the text the user reads.
-- Errors raised by the suite's own routines are already user texts and pass unchanged.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_msg    text := coalesce(p_mensagem, '');
    v_coluna text;
BEGIN
    -- The client library prefixes the severity and may append detail lines.
    v_msg := regexp_replace(v_msg, '^\s*(ERROR|ERRO|FATAL):\s*', '');
    v_msg := split_part(v_msg, E'\n', 1);

    IF v_msg LIKE 'duplicate key value violates unique constraint%' THEN
        RETURN 'Registro já cadastrado! Não é permitido gravar registros em duplicidade.';
    ELSIF v_msg LIKE '%violates foreign key constraint%' AND p_mensagem LIKE '%is still referenced%' THEN
        RETURN 'Registro não pode ser excluído, pois possui registros dependentes!';
    ELSIF v_msg LIKE '%violates foreign key constraint%' THEN
        RETURN 'Registro relacionado não encontrado! Verifique os códigos informados.';
    ELSIF v_msg LIKE 'null value in column%violates not-null constraint%' THEN
        v_coluna := substring(v_msg FROM 'null value in column "([^"]+)"');
        RETURN 'Campo obrigatório não informado: ' || upper(coalesce(v_coluna, '?')) || '.';
    ELSIF v_msg LIKE '%violates check constraint%' THEN
        RETURN 'Valor inválido informado! Verifique os dados digitados.';
    ELSIF v_msg LIKE 'value too long for type%' THEN
        RETURN 'Valor informado excede o tamanho máximo do campo!';
    ELSIF v_msg LIKE 'permission denied%' THEN
        RETURN 'Usuário sem permissão para esta operação!';
    ELSIF v_msg LIKE 'could not obtain lock%' OR v_msg LIKE 'canceling statement due to lock timeout%' THEN
        RETURN 'Registro em uso por outro usuário! Tente novamente em instantes.';
    ELSIF v_msg LIKE 'invalid input syntax%' OR v_msg LIKE 'date/time field value out of range%' THEN
        RETURN 'Valor em formato inválido! Verifique os dados digitados.';
    END IF;
    RETURN v_msg;
END
$$;
