-- Writes of the carcass-weighing generator and of the reclassification. Each write checks the
-- right it needs of the user who logged in (pkg_korva), so a user without it is refused by the
-- database whatever the window allows. The generator only ever touches rows it wrote itself
-- (origem 'M') when it deletes.

CREATE FUNCTION pkg_carcaca_pesagem.verifica_direito(p_acao text) RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    IF p_acao = 'I' AND coalesce(pkg_korva.get_no_insert(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para incluir pesagens de carcaças!';
    ELSIF p_acao = 'A' AND coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar pesagens de carcaças!';
    ELSIF p_acao = 'E' AND coalesce(pkg_korva.get_no_delete(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para excluir pesagens de carcaças!';
    END IF;
END
$$;

-- The lot's slaughter start, when it has none yet.
CREATE PROCEDURE pkg_carcaca_pesagem.inicia_abate_lote(p_id_lote_abate numeric,
                                                       p_data_inicio timestamp)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('A');
    UPDATE korva_pec.lote_abate
       SET data_inicio = p_data_inicio
     WHERE id_lote_abate = p_id_lote_abate
       AND data_inicio IS NULL;
END
$$;

CREATE PROCEDURE pkg_carcaca_pesagem.insere_pesagem_gerada(
    p_id_carcaca_pesagem numeric, p_id_lote_abate numeric, p_id_especie_gado numeric,
    p_id_classificacao_pesagem numeric, p_carcaca1 numeric, p_carcaca2 numeric,
    p_peso1 numeric, p_peso2 numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('I');
    INSERT INTO korva_pec.carcaca_pesagem
           (id_carcaca_pesagem, id_classificacao_pesagem, carcaca1, carcaca2, peso1, peso2,
            id_qualidade_carcaca, id_tipificacao_gado, id_lote_abate, id_especie_gado, origem,
            modificado)
    VALUES (p_id_carcaca_pesagem, p_id_classificacao_pesagem, p_carcaca1, p_carcaca2, p_peso1,
            p_peso2, 24, 54, p_id_lote_abate, p_id_especie_gado, 'M', 0);
END
$$;

-- Overwrites one weighing with a fresh draw; the lot and the origin stay.
CREATE PROCEDURE pkg_carcaca_pesagem.sobrepoe_pesagem(
    p_id_carcaca_pesagem numeric, p_id_especie_gado numeric, p_id_classificacao_pesagem numeric,
    p_carcaca1 numeric, p_carcaca2 numeric, p_peso1 numeric, p_peso2 numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('A');
    UPDATE korva_pec.carcaca_pesagem
       SET id_classificacao_pesagem = p_id_classificacao_pesagem,
           carcaca1 = p_carcaca1, carcaca2 = p_carcaca2, peso1 = p_peso1, peso2 = p_peso2,
           id_qualidade_carcaca = 24, id_tipificacao_gado = 54,
           id_especie_gado = p_id_especie_gado, modificado = 0
     WHERE id_carcaca_pesagem = p_id_carcaca_pesagem;
END
$$;

CREATE PROCEDURE pkg_carcaca_pesagem.atualiza_qualidade_gerada(p_id_carcaca_pesagem numeric,
                                                               p_id_qualidade_carcaca numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('A');
    UPDATE korva_pec.carcaca_pesagem
       SET id_qualidade_carcaca = p_id_qualidade_carcaca, id_tipificacao_gado = 54
     WHERE id_carcaca_pesagem = p_id_carcaca_pesagem;
END
$$;

-- Deletes one generated weighing; a weighing captured elsewhere is never deleted here.
CREATE PROCEDURE pkg_carcaca_pesagem.exclui_pesagem_gerada(p_id_carcaca_pesagem numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('E');
    DELETE FROM korva_pec.carcaca_pesagem
     WHERE id_carcaca_pesagem = p_id_carcaca_pesagem
       AND origem = 'M';
END
$$;

-- One reclassified animal: its weighing and its slaughter record, written with the session's
-- replication mode on; the user needs the update right. On any error the mode is switched off and the error raised again.
CREATE PROCEDURE pkg_carcaca_pesagem.reclassifica_pesagem(
    p_id_carcaca_pesagem numeric, p_id_classificacao_pesagem numeric,
    p_id_qualidade_carcaca numeric, p_id_tipificacao_gado numeric, p_id_especie_gado numeric,
    p_id_tipificacao_gado_b numeric, p_id_qualidade_carcaca_b numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_carcaca_pesagem.verifica_direito('A');
    BEGIN
        CALL pkg_rpl.enable_replication_mode();
        UPDATE korva_pec.carcaca_pesagem
           SET id_classificacao_pesagem = p_id_classificacao_pesagem,
               id_qualidade_carcaca = p_id_qualidade_carcaca,
               id_tipificacao_gado = p_id_tipificacao_gado,
               id_especie_gado = p_id_especie_gado,
               id_tipificacao_gado_b = p_id_tipificacao_gado_b,
               id_qualidade_carcaca_b = p_id_qualidade_carcaca_b,
               modificado = 1
         WHERE id_carcaca_pesagem = p_id_carcaca_pesagem;
        UPDATE korva_pec.registro_abate
           SET id_especie = p_id_especie_gado,
               id_qualidade = p_id_qualidade_carcaca,
               id_qualidade_b = p_id_qualidade_carcaca_b,
               id_tipificacao = p_id_tipificacao_gado,
               id_tipificacao_b = p_id_tipificacao_gado_b
         WHERE id_carcaca_pesagem = p_id_carcaca_pesagem;
        CALL pkg_rpl.disable_replication_mode();
    EXCEPTION WHEN OTHERS THEN
        CALL pkg_rpl.disable_replication_mode();
        RAISE;
    END;
END
$$;
