-- The monitoring status of an order: the latest result recorded for it ("Liberado",
-- "Bloqueado", "Em Análise", ...), NULL while none was requested.
CREATE FUNCTION pkg_ordem_compra_monitoramento.status_monitoramento(p_id_ordem_compra_gado numeric)
    RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT status
      FROM korva_pec.monitoramento_ordem_compra
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
     ORDER BY data DESC, id_monitoramento DESC
     LIMIT 1
$$;
