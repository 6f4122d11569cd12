-- State changes of cattle purchase orders. Each routine checks the state it starts from and
-- refuses with a user text otherwise; the caller commits. The routines that also check the
-- user's rights (aprovar, desfazer_aprovar, cancelar, gera_log_modificao_oc) are in
-- pkg_ordem_compra_gado_direitos.sql.

CREATE FUNCTION pkg_ordem_compra_gado.descricao_situacao(p_situacao text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE p_situacao
               WHEN 'PE' THEN 'Pendente'
               WHEN 'FE' THEN 'Fechada'
               WHEN 'AP' THEN 'Aprovada'
               WHEN 'RE' THEN 'Recebida'
               WHEN 'AC' THEN 'Calculada'
               WHEN 'CA' THEN 'Cancelada'
           END
$$;

-- Locks the order and returns its state; refuses when the order does not exist or its state
-- is not one of the allowed ones.
CREATE FUNCTION pkg_ordem_compra_gado.trava_ordem(p_id numeric, p_permitidas text[],
                                                  p_operacao text) RETURNS text
    LANGUAGE plpgsql
AS $$
DECLARE
    v_situacao text;
BEGIN
    SELECT situacao INTO v_situacao
      FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = p_id
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de compra % não encontrada!', p_id;
    END IF;
    IF NOT v_situacao = ANY (p_permitidas) THEN
        RAISE EXCEPTION 'Operação não permitida (%): a ordem de compra % está %.',
            p_operacao, p_id, lower(pkg_ordem_compra_gado.descricao_situacao(v_situacao));
    END IF;
    RETURN v_situacao;
END
$$;

-- Closes the order. Where the company approves orders within the price tolerance at once
-- (aprovacao_preco_acima_wf = 1), an order with no item above the price table (situacao 'AM')
-- is approved by the close itself; the window writes the approval history.
CREATE PROCEDURE pkg_ordem_compra_gado.fechar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_aprova boolean;
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['PE'], 'fechar');
    SELECT coalesce(pc.aprovacao_preco_acima_wf, 0) = 1
           AND NOT EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                            WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado
                              AND i.situacao = 'AM')
      INTO v_aprova
      FROM korva_pec.ordem_compra_gado o
      LEFT JOIN korva_pec.parametro_ordem_compra_gado pc ON pc.codigo_empresa = o.codigo_empresa
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = CASE WHEN v_aprova THEN 'AP' ELSE 'FE' END,
           data_fechamento = date_trunc('day', LOCALTIMESTAMP(0)),
           usuario_fechamento = upper(session_user)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    -- The automatic approval and its history row are one unit with the close.
    IF v_aprova THEN
        INSERT INTO korva_pec.historico_aprovacao_compra
               (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo)
        VALUES (nextval('korva_pec.sq_historico_aprovacao_compra'), p_id_ordem_compra_gado, 'AP');
    END IF;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.desfazer_fechar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['FE'],
                                              'desfazer o fechamento');
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'PE', data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.desfazer_cancelar(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['CA'],
                                              'desfazer o cancelamento');
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'PE', data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.calcular(p_id_ordem_compra_gado numeric,
                                                p_codigo_empresa numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['RE'], 'calcular');
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'AC'
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
       AND codigo_empresa = p_codigo_empresa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de compra % não pertence à empresa %!',
            p_id_ordem_compra_gado, p_codigo_empresa;
    END IF;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.desfazer_calcular(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado, ARRAY['AC'],
                                              'desfazer o cálculo');
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'RE'
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

-- Approves the order's open change request.
CREATE PROCEDURE pkg_ordem_compra_gado.gera_aprov_modificacao_oc(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_id numeric;
BEGIN
    SELECT id_modifica_oc INTO v_id
      FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
       FOR UPDATE;
    IF v_id IS NULL THEN
        RAISE EXCEPTION 'Ordem de compra % não possui modificação em aberto!', p_id_ordem_compra_gado;
    END IF;
    UPDATE korva_pec.modifica_oc
       SET usuario_aprovacao = upper(session_user), data_aprovacao = LOCALTIMESTAMP(0)
     WHERE id_modifica_oc = v_id
       AND data_aprovacao IS NULL;
END
$$;

-- Links a receiving order (an order row of type 'R', made where the cattle were received) to a
-- purchase order and carries the receiving owner, property and monitoring number over to it.
-- A receiving order serves one purchase order only.
CREATE PROCEDURE pkg_ordem_compra_gado.vincular_ordem_recebimento(p_id_ordem_compra_gado numeric,
                                                                  p_id_ordem_recebimento numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_receb korva_pec.ordem_compra_gado%ROWTYPE;
    v_outra numeric;
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado,
                                              ARRAY['PE', 'FE', 'AP', 'RE'], 'vincular');
    SELECT * INTO v_receb
      FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = p_id_ordem_recebimento
       AND tipo_registro = 'R'
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de recebimento % não encontrada!', p_id_ordem_recebimento;
    END IF;
    SELECT min(id_ordem_compra_gado) INTO v_outra
      FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_recebimento = p_id_ordem_recebimento
       AND id_ordem_compra_gado <> p_id_ordem_compra_gado;
    IF v_outra IS NOT NULL THEN
        RAISE EXCEPTION 'Ordem de recebimento % já está vinculada à ordem de compra %!',
            p_id_ordem_recebimento, v_outra;
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET id_ordem_recebimento = p_id_ordem_recebimento,
           id_propriedade_rural_receb = coalesce(v_receb.id_propriedade_rural, id_propriedade_rural_receb),
           id_entidade_proprietario_receb = coalesce(v_receb.id_entidade_proprietario,
                                                     id_entidade_proprietario_receb),
           numero_monit_tac_receb = coalesce(v_receb.numero_monitoramento_tac, numero_monit_tac_receb)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE PROCEDURE pkg_ordem_compra_gado.desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_ordem_compra_gado.trava_ordem(p_id_ordem_compra_gado,
                                              ARRAY['PE', 'FE', 'AP', 'RE'], 'desvincular');
    UPDATE korva_pec.ordem_compra_gado
       SET id_ordem_recebimento = NULL,
           id_propriedade_rural_receb = NULL,
           id_entidade_proprietario_receb = NULL,
           numero_monit_tac_receb = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

-- Rebuilds the price lines of a slaughter lot: one live-weight line per item of the order,
-- the farm weight shared by head count and the negotiated yield applied, and one carcass-weight
-- line per species, weight class, typification and quality of the lot's weighings. Prices,
-- bonuses, justifications, invoice and tax-table species and discounts typed on the old lines
-- are kept for the line with the same keys; a new line takes the item's negotiated price of its
-- species and, on carcass lines, its typification's discount (0 without one).
CREATE PROCEDURE pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(p_id_lote_abate numeric)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_lote   korva_pec.lote_abate%ROWTYPE;
    v_antigas korva_pec.lote_abate_preco[];
    v_total  numeric;
BEGIN
    SELECT * INTO v_lote FROM korva_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado!', p_id_lote_abate;
    END IF;
    v_antigas := ARRAY(SELECT p FROM korva_pec.lote_abate_preco p
                        WHERE p.id_lote_abate = p_id_lote_abate);
    DELETE FROM korva_pec.lote_abate_preco WHERE id_lote_abate = p_id_lote_abate;

    SELECT sum(quantidade) INTO v_total
      FROM korva_pec.item_ordem_compra_gado
     WHERE id_ordem_compra_gado = v_lote.id_ordem_compra_gado;

    INSERT INTO korva_pec.lote_abate_preco (
        id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado, quantidade, peso,
        percentual_aproveitamento, peso_liquido, valor_unitario_original, valor_unitario,
        tipo_bonus, valor_bonus, justificativa_alteracao_valor, valor_desconto_funrural,
        id_especie_gado_nota, especie_pauta, desconto, desconto_peso)
    SELECT nextval('korva_pec.sq_lote_abate_preco'), p_id_lote_abate, 'V', i.id_especie_gado,
           i.quantidade, pesos.peso, coalesce(v_lote.rendimento_negociado, 100),
           round(pesos.peso * coalesce(v_lote.rendimento_negociado, 100) / 100, 2),
           coalesce(a.valor_unitario_original, i.valor_arroba),
           coalesce(a.valor_unitario, i.valor_arroba),
           a.tipo_bonus, a.valor_bonus, a.justificativa_alteracao_valor, 0,
           a.id_especie_gado_nota, a.especie_pauta, a.desconto, a.desconto_peso
      FROM korva_pec.item_ordem_compra_gado i
     CROSS JOIN LATERAL (
           SELECT round(CASE WHEN v_lote.peso_fazenda IS NOT NULL AND v_total > 0
                             THEN v_lote.peso_fazenda * i.quantidade / v_total
                             ELSE coalesce(i.peso_medio, 0) * coalesce(i.quantidade, 0)
                        END, 2) AS peso) pesos
      LEFT JOIN LATERAL (
           SELECT o.* FROM unnest(v_antigas) o
            WHERE o.tipo_peso = 'V' AND o.id_especie_gado = i.id_especie_gado
            ORDER BY o.id_lote_abate_preco LIMIT 1) a ON true
     WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
       AND coalesce(i.quantidade, 0) > 0
     ORDER BY i.id_item_ordem_compra_gado;

    INSERT INTO korva_pec.lote_abate_preco (
        id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado, id_classificacao_pesagem,
        id_tipificacao_gado, id_qualidade_carcaca, quantidade, peso, percentual_aproveitamento,
        peso_liquido, valor_unitario_original, valor_unitario, tipo_bonus, valor_bonus,
        justificativa_alteracao_valor, valor_desconto_funrural, id_especie_gado_nota,
        especie_pauta, desconto, desconto_peso)
    SELECT nextval('korva_pec.sq_lote_abate_preco'), p_id_lote_abate, 'M', c.id_especie_gado,
           c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca,
           c.cabecas, c.peso, 100, c.peso,
           coalesce(a.valor_unitario_original, pr.valor_arroba),
           coalesce(a.valor_unitario, pr.valor_arroba),
           a.tipo_bonus, a.valor_bonus, a.justificativa_alteracao_valor, 0,
           a.id_especie_gado_nota, a.especie_pauta,
           coalesce(a.desconto, (SELECT t.desconto FROM korva_pec.tipificacao_gado t
                                  WHERE t.id_tipificacao_gado = c.id_tipificacao_gado), 0),
           a.desconto_peso
      FROM (SELECT id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
                   id_qualidade_carcaca, count(*) AS cabecas,
                   sum(coalesce(peso1, 0) + coalesce(peso2, 0)) AS peso
              FROM korva_pec.carcaca_pesagem
             WHERE id_lote_abate = p_id_lote_abate
             GROUP BY 1, 2, 3, 4) c
      LEFT JOIN LATERAL (
           SELECT max(i.valor_arroba) AS valor_arroba
             FROM korva_pec.item_ordem_compra_gado i
            WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
              AND i.id_especie_gado = c.id_especie_gado) pr ON true
      LEFT JOIN LATERAL (
           SELECT o.* FROM unnest(v_antigas) o
            WHERE o.tipo_peso = 'M'
              AND o.id_especie_gado IS NOT DISTINCT FROM c.id_especie_gado
              AND o.id_classificacao_pesagem IS NOT DISTINCT FROM c.id_classificacao_pesagem
              AND o.id_tipificacao_gado IS NOT DISTINCT FROM c.id_tipificacao_gado
              AND o.id_qualidade_carcaca IS NOT DISTINCT FROM c.id_qualidade_carcaca
            ORDER BY o.id_lote_abate_preco LIMIT 1) a ON true
     ORDER BY c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado,
              c.id_qualidade_carcaca;
END
$$;

-- Writes an order's totals from its stored items, in the caller's transaction (the save of an
-- item calls it in its own scope, so the stored order is always the sum of its stored items):
-- head count, purchase value, tax-table value, ICMS and Funrural as the detail window sums them,
-- the rates then 0. The row is written only when a total changed. Returns the order's row
-- version after it when the row still had `p_versao` before (the caller's copy of the order goes
-- on from there), else NULL: another user stored the order since the caller read it, and the
-- caller's next save of the order is refused as it should be.
CREATE FUNCTION pkg_ordem_compra_gado.grava_totais_itens(p_id_ordem_compra_gado numeric,
                                                        p_versao text)
    RETURNS text
    LANGUAGE plpgsql
AS $$
DECLARE
    v_antes text;
    t       record;
BEGIN
    SELECT CAST(xmin AS text) INTO v_antes
      FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
       FOR UPDATE;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    SELECT coalesce(sum(g.valor_total), 0) AS valor_total,
           coalesce(sum(g.valor_pauta), 0) AS valor_pauta,
           coalesce(sum(g.cabecas), 0) AS cabecas,
           coalesce(sum(g.valor_icms), 0) AS valor_icms,
           coalesce(sum(g.valor_funrural), 0) AS valor_funrural
      INTO t
      FROM (SELECT sum(x.peso_medio * x.valor_arroba * x.quantidade) AS valor_total,
                   sum(x.quantidade * coalesce(p.valor, coalesce(x.valor_pauta, 0))) AS valor_pauta,
                   sum(x.quantidade) AS cabecas,
                   coalesce(round(sum(x.quantidade * coalesce(p.valor, coalesce(x.valor_pauta, 0)))
                                  * (x.aliquota_icms_gado / 100)
                                  * CASE p.desconto_icms WHEN 0 THEN 1 ELSE p.desconto_icms / 100 END,
                                  2), 0) AS valor_icms,
                   round(sum(x.quantidade * coalesce(p.valor, coalesce(x.valor_pauta, 0)))
                         * (x.aliquota_funrural / 100), 2) AS valor_funrural
              FROM (SELECT i.peso_medio, i.valor_arroba, i.quantidade, i.valor_pauta,
                           i.id_especie_gado, pr.aliquota_funrural, es.aliquota_icms_gado, es.uf
                      FROM korva_pec.item_ordem_compra_gado i
                      JOIN korva_pec.ordem_compra_gado o
                        ON o.id_ordem_compra_gado = i.id_ordem_compra_gado
                      LEFT JOIN korva_pec.propriedade_rural pr
                        ON pr.id_propriedade_rural = o.id_propriedade_rural
                      LEFT JOIN korva_fin.cep ce ON ce.cep = pr.cep
                      LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
                      LEFT JOIN korva_mat.estado es ON es.uf = ci.uf
                     WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado) x
              LEFT JOIN korva_pec.pauta_compra_gado p
                     ON p.id_especie_gado = x.id_especie_gado AND p.uf = x.uf
             GROUP BY x.aliquota_icms_gado, x.aliquota_funrural, p.desconto_icms) g;
    UPDATE korva_pec.ordem_compra_gado
       SET cabeca = t.cabecas, valor_total = t.valor_total, total_pauta = t.valor_pauta,
           valor_icms = t.valor_icms, valor_funrural = t.valor_funrural,
           aliquota_funrural = 0, aliquota_icms = 0, reducao_icms = 0
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
       AND (cabeca, valor_total, total_pauta, valor_icms, valor_funrural, aliquota_funrural,
            aliquota_icms, reducao_icms)
           IS DISTINCT FROM (t.cabecas, t.valor_total, t.valor_pauta, t.valor_icms,
                             t.valor_funrural, 0, 0, 0);
    IF v_antes IS DISTINCT FROM p_versao THEN
        RETURN NULL;
    END IF;
    RETURN (SELECT CAST(xmin AS text) FROM korva_pec.ordem_compra_gado
             WHERE id_ordem_compra_gado = p_id_ordem_compra_gado);
END
$$;
