-- Advances of a cattle purchase order.
RESET ROLE;
CREATE SCHEMA pkg_adiantamento_compra_gado AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_adiantamento_compra_gado TO korva_usuario;
SET ROLE korva;

-- The ICMS still to be advanced on an order: the order's ICMS (its stored value, else its total
-- at its rate, in cents) less the "ICMS COMPRA" advances it already has; never below 0, and 0
-- for an order that does not exist.
CREATE FUNCTION pkg_adiantamento_compra_gado.valor_adiantamento_icms(p_id_ordem_compra_gado numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(greatest(
               coalesce(o.valor_icms, round(coalesce(o.valor_total, 0)
                                            * coalesce(o.aliquota_icms, 0) / 100, 2))
               - coalesce((SELECT sum(a.valor)
                             FROM korva_pec.adiantamento_compra_gado a
                            WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado
                              AND a.tipo = 'ICMS COMPRA'), 0),
               0), 0)
      FROM (SELECT 1) x
      LEFT JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
