-- Texts of a slaughter lot shown on the schedule and the slips: its pens, the rancher and the
-- property the cattle came from, the producer invoices and the species. The suite's own packages
-- compute these from the receiving records; these bodies follow the same records.

RESET ROLE;
CREATE SCHEMA pkg_especie_gado AUTHORIZATION korva;
CREATE SCHEMA pkg_registro_abate AUTHORIZATION korva;
CREATE SCHEMA pkg_parametros AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_especie_gado, pkg_registro_abate, pkg_parametros TO korva_usuario;
SET ROLE korva;

-- The lot's pens, in pen order, joined by ", ". p_formato is accepted for the callers that pass it.
CREATE FUNCTION pkg_lote_abate.currais(p_id_lote_abate numeric, p_formato numeric DEFAULT 0)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT lc.curral, ', ' ORDER BY lc.curral)
      FROM korva_pec.lote_abate_curral lc
     WHERE lc.id_lote_abate = p_id_lote_abate
$$;

-- Owners of the receipts whose pens are allocated to the lot; null when none.
CREATE FUNCTION pkg_lote_abate.nome_pecuarista_lote(p_id_lote_abate numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT e.nome, ' / ' ORDER BY e.nome)
      FROM korva_pec.lote_abate_curral lc
      JOIN korva_pec.item_recebimento_gado ir
        ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
      JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
      JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
     WHERE lc.id_lote_abate = p_id_lote_abate
$$;

-- Owners of the order's receipts; null when none.
CREATE FUNCTION pkg_lote_abate.nome_pecuarista(p_id_ordem_compra_gado numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT e.nome, ' / ' ORDER BY e.nome)
      FROM korva_pec.recebimento_gado r
      JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
     WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Properties of the receipts whose pens are allocated to the lot; null when none.
CREATE FUNCTION pkg_lote_abate.propriedade_rural_lote(p_id_lote_abate numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT pr.descricao, ' / ' ORDER BY pr.descricao)
      FROM korva_pec.lote_abate_curral lc
      JOIN korva_pec.item_recebimento_gado ir
        ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
      JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
      JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = r.id_propriedade_rural
     WHERE lc.id_lote_abate = p_id_lote_abate
$$;

-- Properties of the order's receipts; null when none.
CREATE FUNCTION pkg_lote_abate.propriedade_rural(p_id_ordem_compra_gado numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(DISTINCT pr.descricao, ' / ' ORDER BY pr.descricao)
      FROM korva_pec.recebimento_gado r
      JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = r.id_propriedade_rural
     WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Producer invoice numbers of the lot's order, "number/series", joined by ", ".
CREATE FUNCTION pkg_lote_abate.notas_fiscais(p_id_lote_abate numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(nf.numero_nota::text || coalesce('/' || nf.serie, ''), ', '
                      ORDER BY nf.numero_nota)
      FROM korva_pec.lote_abate l
      JOIN korva_pec.nota_fiscal_produtor nf ON nf.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- Animal transit permits of a lot: the suite keeps them in another module; none here.
CREATE FUNCTION pkg_registro_abate.gta_lote_abate(p_id_ordem_compra_gado numeric,
                                                  p_id_lote_abate numeric, p_formato numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT NULL::varchar
$$;

-- Species of the order's items ("BOI / VACA"), or of the lot's pens when the lot has any.
CREATE FUNCTION pkg_especie_gado.especie_gado(p_id_ordem_compra_gado numeric,
                                              p_id_lote_abate numeric DEFAULT NULL)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT string_agg(DISTINCT eg.descricao, ' / ' ORDER BY eg.descricao)
           FROM korva_pec.lote_abate_curral lc
           JOIN korva_pec.item_recebimento_gado ir
             ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
           JOIN korva_pec.especie_gado eg ON eg.id_especie_gado = ir.id_especie_gado
          WHERE lc.id_lote_abate = p_id_lote_abate),
        (SELECT string_agg(DISTINCT eg.descricao, ' / ' ORDER BY eg.descricao)
           FROM korva_pec.item_ordem_compra_gado i
           JOIN korva_pec.especie_gado eg ON eg.id_especie_gado = i.id_especie_gado
          WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado))
$$;

-- Rural tax rate (%) of the order: the order's own, else its property's, else its owner's, else 0.
CREATE FUNCTION pkg_parametros.aliquta_funrural_pecuarista(p_id_ordem_compra_gado numeric)
    RETURNS numeric LANGUAGE sql STABLE
AS $$
    SELECT coalesce(o.aliquota_funrural, pr.aliquota_funrural, p.aliquota_funrural, 0)
      FROM korva_pec.ordem_compra_gado o
      LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
      LEFT JOIN korva_pec.pecuarista p ON p.id_entidade = o.id_entidade_proprietario
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Animal-health fund per head for an order's species: the company's parameter, else 0.
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca numeric;
CREATE FUNCTION pkg_parametros.valor_fundesa_cabeca(p_id_ordem_compra_gado numeric,
                                                    p_id_especie_gado numeric)
    RETURNS numeric LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT pa.valor_fundesa_cabeca
                       FROM korva_pec.ordem_compra_gado o
                       JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
                      WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
                      LIMIT 1), 0)
$$;
