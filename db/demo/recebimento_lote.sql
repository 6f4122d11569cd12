-- The receiving module is not part of this suite: this procedure stands for it in the demo.
-- It receives an order's cattle (its items' heads, by species) in one receipt with the
-- producer's invoices (one per species, worth the items' value) and puts them in pens of the
-- order's newest lot that has none yet, as the plant's receiving would. The invoices' species
-- are the ones the lots tab offers as a price line's "Espécie Nota". With it a
-- lot made by "&Novo" of the slaughter schedule goes on to its weighings, closing and release:
--
--   scripts/localdb.sh psql -c "CALL demo.receber_lote(71)"           (pens R71-1, R71-2, ...)
--   scripts/localdb.sh psql -c "CALL demo.receber_lote(71, 'C-40')"   (pens C-40-1, ...)
CREATE SCHEMA IF NOT EXISTS demo;

CREATE OR REPLACE PROCEDURE demo.receber_lote(p_ordem numeric, p_curral varchar DEFAULT NULL)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_ordem   korva_pec.ordem_compra_gado%ROWTYPE;
    v_lote    numeric;
    v_receb   numeric;
    v_cabecas numeric;
BEGIN
    SELECT * INTO v_ordem FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = p_ordem FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_ordem;
    END IF;
    SELECT l.id_lote_abate INTO v_lote
      FROM korva_pec.lote_abate l
     WHERE l.id_ordem_compra_gado = p_ordem
       AND NOT EXISTS (SELECT 1 FROM korva_pec.lote_abate_curral c
                        WHERE c.id_lote_abate = l.id_lote_abate)
     ORDER BY l.id_lote_abate DESC
     LIMIT 1;
    IF v_lote IS NULL THEN
        RAISE EXCEPTION 'A ordem de compra % não tem lote sem currais: crie-o com "Novo" na escala do abate.',
            p_ordem;
    END IF;
    SELECT sum(quantidade) INTO v_cabecas FROM korva_pec.item_ordem_compra_gado
     WHERE id_ordem_compra_gado = p_ordem AND coalesce(quantidade, 0) > 0;
    IF coalesce(v_cabecas, 0) <= 0 THEN
        RAISE EXCEPTION 'A ordem de compra % não tem itens com cabeças a receber.', p_ordem;
    END IF;

    -- From the order's own owner and property: a receipt from another supplier refuses the
    -- order's saves.
    INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,
        codigo_empresa, data_recebimento, id_propriedade_rural, id_entidade_proprietario,
        pecuarista_principal, quantidade, procedencia)
    VALUES (nextval('korva_pec.sq_recebimento_gado'), p_ordem, v_ordem.codigo_empresa,
            LOCALTIMESTAMP(0), v_ordem.id_propriedade_rural, v_ordem.id_entidade_proprietario,
            0, v_cabecas, 'Recebimento de demonstração')
    RETURNING id_recebimento_gado INTO v_receb;

    INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,
        id_especie_gado, quantidade)
    SELECT nextval('korva_pec.sq_item_recebimento_gado'), v_receb, i.id_especie_gado, i.cabecas
      FROM (SELECT id_especie_gado, sum(quantidade) AS cabecas
              FROM korva_pec.item_ordem_compra_gado
             WHERE id_ordem_compra_gado = p_ordem AND coalesce(quantidade, 0) > 0
             GROUP BY id_especie_gado) i
     ORDER BY i.id_especie_gado;

    -- The producer's invoices that came with the cattle, one per species.
    INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,
        id_propriedade_rural, id_entidade, numero_nota, serie, data_emissao, valor_total,
        id_especie_gado)
    SELECT nextval('korva_pec.sq_nota_fiscal_produtor'), p_ordem, v_ordem.id_propriedade_rural,
           v_ordem.id_entidade_proprietario,
           7000 + v_receb * 10 + row_number() OVER (ORDER BY i.id_especie_gado), '1',
           LOCALTIMESTAMP(0), i.valor, i.id_especie_gado
      FROM (SELECT id_especie_gado,
                   round(sum(quantidade * coalesce(peso_medio, 0) * coalesce(valor_arroba, 0)), 2)
                       AS valor
              FROM korva_pec.item_ordem_compra_gado
             WHERE id_ordem_compra_gado = p_ordem AND coalesce(quantidade, 0) > 0
             GROUP BY id_especie_gado) i;

    -- One pen per species received, all of them in the lot.
    INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,
        quantidade, quantidade_morto, id_item_recebimento_gado)
    SELECT nextval('korva_pec.sq_lote_abate_curral'), v_lote,
           coalesce(p_curral, 'R' || p_ordem) || '-'
               || row_number() OVER (ORDER BY ir.id_item_recebimento_gado),
           ir.quantidade, 0, ir.id_item_recebimento_gado
      FROM korva_pec.item_recebimento_gado ir
     WHERE ir.id_recebimento_gado = v_receb;
END
$$;
