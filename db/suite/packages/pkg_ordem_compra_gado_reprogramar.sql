-- Moves an order to a new slaughter and shipping day. The update runs in replication mode, which
-- is switched off again whatever happens; the caller commits.
CREATE PROCEDURE pkg_ordem_compra_gado.reprogramar(p_id_ordem_compra_gado numeric,
                                                   p_data_abate timestamp,
                                                   p_data_embarque timestamp)
    LANGUAGE plpgsql
AS $$
BEGIN
    CALL pkg_rpl.enable_replication_mode();
    BEGIN
        UPDATE korva_pec.ordem_compra_gado
           SET data_abate = date_trunc('day', p_data_abate),
               data_embarque = date_trunc('day', p_data_embarque)
         WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
        END IF;
    EXCEPTION WHEN OTHERS THEN
        CALL pkg_rpl.disable_replication_mode();
        RAISE;
    END;
    CALL pkg_rpl.disable_replication_mode();
END
$$;
