-- The rights behind the order workflow, checked on the server as well: a client that skips the
-- re-login or the rights query cannot approve, cancel a closed or approved order, or reopen an
-- order for a change of negotiated values.

CREATE FUNCTION pkg_ordem_compra_gado.usuario_aprova(p_id_ordem_compra_gado numeric)
    RETURNS boolean
    LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (
        SELECT 1
          FROM korva_pec.ordem_compra_gado o
          JOIN korva_pec.permissao_aprovacao p ON p.codigo_empresa = o.codigo_empresa
         WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
           AND upper(trim(p.usuario)) = upper(session_user))
$$;

-- The session user's employee right of that column is 1.
CREATE FUNCTION pkg_ordem_compra_gado.direito_funcionario(p_coluna text) RETURNS boolean
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_tem boolean;
BEGIN
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM korva_rh.funcionario '
                   'WHERE upper(trim(username)) = upper(session_user) AND %I = 1)', p_coluna)
       INTO v_tem;
    RETURN v_tem;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.aprovar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['FE'], 'aprovar');
    IF NOT pkg_ordem_compra_gado.usuario_aprova(p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!' USING ERRCODE = '42501';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'AP',
           data_aprovacao = LOCALTIMESTAMP(0),
           usuario_aprovacao = upper(session_user)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.desfazer_aprovar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['AP'],
                                              'desfazer a aprovação');
    IF NOT pkg_ordem_compra_gado.usuario_aprova(p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!' USING ERRCODE = '42501';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'FE',
           data_aprovacao = NULL,
           usuario_aprovacao = NULL,
           data_fechamento = date_trunc('day', LOCALTIMESTAMP(0)),
           usuario_fechamento = upper(session_user)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.cancelar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_situacao text;
BEGIN
    v_situacao := pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado,
                                                    ARRAY['PE', 'FE', 'AP'], 'cancelar');
    IF v_situacao IN ('FE', 'AP')
       AND NOT pkg_ordem_compra_gado.direito_funcionario('cancelar_ordem_compra_gado') THEN
        RAISE EXCEPTION 'Usuário sem permissão para cancelar ordem de compra fechada ou aprovada!'
            USING ERRCODE = '42501';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'CA', data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

-- Opens a change request for the order; its key is left in the order's id_modifica_oc.
CREATE PROCEDURE pkg_ordem_compra_gado.gera_log_modificao_oc(
    p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_situacao text;
    v_id       numeric;
BEGIN
    v_situacao := pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado,
                                                    ARRAY['PE', 'FE', 'AP'], 'modificar');
    IF NOT pkg_ordem_compra_gado.direito_funcionario('alterar_valor_negociado') THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar o Valor e Prazo Negociado!'
            USING ERRCODE = '42501';
    END IF;
    v_id := nextval('korva_pec.sq_modifica_oc');
    INSERT INTO korva_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, situacao_anterior,
                                       usuario, data)
    VALUES (v_id, p_id_ordem_compra_gado, v_situacao, upper(session_user), LOCALTIMESTAMP(0));
    UPDATE korva_pec.ordem_compra_gado
       SET id_modifica_oc = v_id
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

-- An approved order with a change request just opened goes back to closed while it is changed
-- (the history row is the window's). Same right as the request.
CREATE PROCEDURE pkg_ordem_compra_gado.fechar_para_modificacao(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['AP'], 'modificar');
    IF NOT pkg_ordem_compra_gado.direito_funcionario('alterar_valor_negociado') THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar o Valor e Prazo Negociado!'
            USING ERRCODE = '42501';
    END IF;
    IF NOT EXISTS (SELECT 1
                     FROM korva_pec.ordem_compra_gado o
                     JOIN korva_pec.modifica_oc m ON m.id_modifica_oc = o.id_modifica_oc
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
                      AND m.data_aprovacao IS NULL) THEN
        RAISE EXCEPTION 'Ordem de compra % não possui modificação em aberto!',
            p_id_ordem_compra_gado;
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'FE',
           data_fechamento = date_trunc('day', LOCALTIMESTAMP(0)),
           usuario_fechamento = upper(session_user)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;
