-- The daily slaughter forecast of a production line: closed (F) or open (P).

CREATE FUNCTION pkg_escala_ordem_compra.situacao_previsao_empresa(p_id_linha_producao numeric,
                                                                  p_data_abate timestamp)
    RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT situacao FROM korva_pec.previsao_escala
                      WHERE id_linha_producao = p_id_linha_producao
                        AND data_abate = date_trunc('day', p_data_abate)), 'P')
$$;

CREATE PROCEDURE pkg_escala_ordem_compra.fechar_previsao_escala(p_id_linha_producao numeric,
                                                                p_data_abate timestamp)
    LANGUAGE plpgsql
AS $$
BEGIN
    IF pkg_escala_ordem_compra.situacao_previsao_empresa(p_id_linha_producao, p_data_abate) = 'F' THEN
        RAISE EXCEPTION 'A previsão de abate de % já está fechada!', to_char(p_data_abate, 'DD/MM/YYYY');
    END IF;
    INSERT INTO korva_pec.previsao_escala (id_linha_producao, data_abate, situacao,
                                           usuario_fechamento, data_fechamento)
    VALUES (p_id_linha_producao, date_trunc('day', p_data_abate), 'F', upper(session_user),
            LOCALTIMESTAMP(0))
    ON CONFLICT (id_linha_producao, data_abate) DO UPDATE
       SET situacao = 'F', usuario_fechamento = EXCLUDED.usuario_fechamento,
           data_fechamento = EXCLUDED.data_fechamento;
END
$$;

CREATE PROCEDURE pkg_escala_ordem_compra.reabrir_previsao_escala(p_id_linha_producao numeric,
                                                                 p_data_abate timestamp)
    LANGUAGE plpgsql
AS $$
BEGIN
    UPDATE korva_pec.previsao_escala
       SET situacao = 'P', usuario_fechamento = NULL, data_fechamento = NULL
     WHERE id_linha_producao = p_id_linha_producao
       AND data_abate = date_trunc('day', p_data_abate)
       AND situacao = 'F';
    IF NOT FOUND THEN
        RAISE EXCEPTION 'A previsão de abate de % não está fechada!', to_char(p_data_abate, 'DD/MM/YYYY');
    END IF;
END
$$;
