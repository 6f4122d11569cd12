-- Typification bonuses of a lot's carcass weighings: the carcass-weight price lines are rebuilt
-- from the weighings as they stand after a reclassification, keeping prices and bonuses.
CREATE PROCEDURE pkg_carcaca_pesagem.atualiza_bonus_tipificacao(p_id_lote_abate numeric,
                                                                p_codigo_empresa numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM 1
       FROM korva_pec.lote_abate l
       JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
      WHERE l.id_lote_abate = p_id_lote_abate
        AND o.codigo_empresa = p_codigo_empresa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado na empresa %!', p_id_lote_abate, p_codigo_empresa;
    END IF;
    CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(p_id_lote_abate);
END
$$;
