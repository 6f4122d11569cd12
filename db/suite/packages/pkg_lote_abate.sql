-- Slaughter lots: release for invoicing, closing of the weighing and the day's slaughter order.

-- The release, its undo and the weighing close change the lot: the user who logged in needs
-- the update right (pkg_korva).
CREATE FUNCTION pkg_lote_abate.verifica_direito_alteracao() RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    IF coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!' USING ERRCODE = '42501';
    END IF;
END
$$;

CREATE PROCEDURE pkg_lote_abate.liberar_faturamento(p_id_lote_abate numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_lote korva_pec.lote_abate%ROWTYPE;
BEGIN
    PERFORM pkg_lote_abate.verifica_direito_alteracao();
    SELECT * INTO v_lote FROM korva_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado!', p_id_lote_abate;
    END IF;
    IF v_lote.data_liberacao_fat IS NOT NULL OR v_lote.data_liberacao_fat_wf IS NOT NULL THEN
        RAISE EXCEPTION 'Lote de abate % já está liberado para faturamento!', v_lote.numero_lote;
    END IF;
    IF v_lote.data_encerramento IS NULL OR v_lote.usuario_encerramento IS NULL THEN
        RAISE EXCEPTION 'Lote de abate % não está encerrado: a pesagem precisa ser encerrada '
                        'antes da liberação para faturamento!', v_lote.numero_lote;
    END IF;
    UPDATE korva_pec.lote_abate
       SET data_liberacao_fat = LOCALTIMESTAMP(0), usuario_liberacao_fat = upper(session_user)
     WHERE id_lote_abate = p_id_lote_abate;
END
$$;

CREATE PROCEDURE pkg_lote_abate.desfazer_liberacao_faturamento(p_id_lote_abate numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_lote korva_pec.lote_abate%ROWTYPE;
BEGIN
    PERFORM pkg_lote_abate.verifica_direito_alteracao();
    SELECT * INTO v_lote FROM korva_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado!', p_id_lote_abate;
    END IF;
    IF v_lote.data_liberacao_fat IS NULL AND v_lote.data_liberacao_fat_wf IS NULL THEN
        RAISE EXCEPTION 'Lote de abate % não está liberado para faturamento!', v_lote.numero_lote;
    END IF;
    UPDATE korva_pec.lote_abate
       SET data_liberacao_fat = NULL, data_liberacao_fat_wf = NULL, usuario_liberacao_fat = NULL
     WHERE id_lote_abate = p_id_lote_abate;
END
$$;

-- Closes the weighing of a lot: from now on the lot counts as slaughtered.
CREATE PROCEDURE pkg_lote_abate.encerrar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_lote_abate.verifica_direito_alteracao();
    UPDATE korva_pec.lote_abate l
       SET data_encerramento = LOCALTIMESTAMP(0), usuario_encerramento = upper(session_user)
      FROM korva_pec.ordem_compra_gado o
     WHERE l.id_lote_abate = p_id_lote_abate
       AND o.id_ordem_compra_gado = l.id_ordem_compra_gado
       AND o.codigo_empresa = p_codigo_empresa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado na empresa %!', p_id_lote_abate, p_codigo_empresa;
    END IF;
END
$$;

-- Moves a lot one place in the slaughter sequence of its day (company and production line;
-- line 0 means every line) by swapping sequences with its neighbour. A lot already first
-- (or last) stays where it is.
CREATE PROCEDURE pkg_lote_abate.move_abate(p_id_lote_abate numeric, p_data timestamp,
                                           p_codigo_empresa numeric, p_id_linha_producao numeric,
                                           p_passo integer)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_atual   record;
    v_vizinho record;
BEGIN
    -- Lots without a sequence get one in their present order first.
    WITH dia AS (
        SELECT l.id_lote_abate,
               row_number() OVER (ORDER BY l.sequencia NULLS LAST, l.numero_lote, l.id_lote_abate) AS seq
          FROM korva_pec.lote_abate l
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
         WHERE l.data = date_trunc('day', p_data)
           AND o.codigo_empresa = p_codigo_empresa
           AND (p_id_linha_producao = 0 OR o.id_linha_producao = p_id_linha_producao))
    UPDATE korva_pec.lote_abate l SET sequencia = dia.seq
      FROM dia
     WHERE l.id_lote_abate = dia.id_lote_abate AND l.sequencia IS NULL;

    SELECT l.id_lote_abate, l.sequencia INTO v_atual
      FROM korva_pec.lote_abate l
     WHERE l.id_lote_abate = p_id_lote_abate AND l.data = date_trunc('day', p_data);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não pertence à escala do dia %!', p_id_lote_abate,
            to_char(p_data, 'DD/MM/YYYY');
    END IF;

    SELECT l.id_lote_abate, l.sequencia INTO v_vizinho
      FROM korva_pec.lote_abate l
      JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.data = date_trunc('day', p_data)
       AND o.codigo_empresa = p_codigo_empresa
       AND (p_id_linha_producao = 0 OR o.id_linha_producao = p_id_linha_producao)
       AND l.id_lote_abate <> p_id_lote_abate
       AND CASE WHEN p_passo < 0 THEN l.sequencia < v_atual.sequencia
                ELSE l.sequencia > v_atual.sequencia END
     ORDER BY CASE WHEN p_passo < 0 THEN -l.sequencia ELSE l.sequencia END
     LIMIT 1;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    UPDATE korva_pec.lote_abate SET sequencia = v_vizinho.sequencia WHERE id_lote_abate = v_atual.id_lote_abate;
    UPDATE korva_pec.lote_abate SET sequencia = v_atual.sequencia WHERE id_lote_abate = v_vizinho.id_lote_abate;
END
$$;

CREATE PROCEDURE pkg_lote_abate.adianta_abate(p_id_lote_abate numeric, p_data timestamp,
                                              p_codigo_empresa numeric, p_id_linha_producao numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    CALL pkg_lote_abate.move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, -1);
END
$$;

CREATE PROCEDURE pkg_lote_abate.retarda_abate(p_id_lote_abate numeric, p_data timestamp,
                                              p_codigo_empresa numeric, p_id_linha_producao numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    CALL pkg_lote_abate.move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, 1);
END
$$;
