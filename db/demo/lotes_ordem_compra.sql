-- The lots tab of the order detail window: two pending orders of the Araguaína plant, one paid
-- on live weight and one on carcass weight, each with two slaughter lots and their price lines.
-- The live order's second lot is released for invoicing; the carcass order's second lot has a
-- closed settlement. The buyer may change lot prices after retyping the password, and a changed
-- carcass price asks for one of the reclassification reasons.

UPDATE korva_pec.parametros SET utiliza_motivo_reclassificacao = 1, digita_funrural_ordem_compra = 1
 WHERE codigo_empresa = 1;
-- Prices above the quota are released per line at this plant, so adjusted prices can be typed.
UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_liberacao_preco = 1 WHERE codigo_empresa = 1;
UPDATE korva_rh.funcionario SET permite_alterar_precos_lote = 1 WHERE codigo_funcionario = 501;
UPDATE korva_fin.indice SET cifra_moeda = 'R$' WHERE codigo_indice = 1;

INSERT INTO korva_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES
    (1, 'ACABAMENTO INFERIOR AO NEGOCIADO'), (2, 'HEMATOMAS NA CARCAÇA'),
    (3, 'IDADE ACIMA DA INFORMADA'), (4, 'ERRO DE DIGITAÇÃO NA NEGOCIAÇÃO');
INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto) VALUES
    (901, 'MACHO INTEIRO', 3), (902, 'MACHO CASTRADO', 0), (903, 'FÊMEA', 0)
ON CONFLICT (id_tipificacao_gado) DO UPDATE SET desconto = EXCLUDED.desconto;
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (901, 'GORDURA MEDIANA'), (902, 'GORDURA ESCASSA')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO korva_pec.idade (id_idade, descricao) VALUES (1, 'ATÉ 24 MESES'), (2, 'ATÉ 36 MESES');
UPDATE korva_pec.classificacao_pesagem SET tipo_desconto = 'P', percentual_desconto = 1.5
 WHERE codigo_empresa = 1;

-- The two orders copy the first pending purchase order of the plant (not a receiving order, which
-- the register does not list) on a property without an embargo (an embargoed property refuses
-- every save of the order, and the lots tab saves it on opening).
CREATE TEMPORARY TABLE demo_lotes_ordem AS
SELECT nextval('korva_pec.sq_ordem_compra_gado') AS id, k.peso_morto, o.id_ordem_compra_gado AS modelo
  FROM (SELECT oc.id_ordem_compra_gado FROM korva_pec.ordem_compra_gado oc
         WHERE oc.codigo_empresa = 1 AND oc.situacao = 'PE' AND oc.tipo_registro = 'C'
           AND NOT EXISTS (SELECT 1 FROM korva_pec.historico_bloqueio_propriedade h
                            WHERE h.id_propriedade_rural = oc.id_propriedade_rural
                              AND h.situacao = 'B')
         ORDER BY oc.data_abate, oc.id_ordem_compra_gado
         LIMIT 1) o
 CROSS JOIN (VALUES (0), (1)) AS k(peso_morto);

INSERT INTO korva_pec.ordem_compra_gado
SELECT (jsonb_populate_record(o, jsonb_build_object(
           'id_ordem_compra_gado', d.id, 'peso_morto', d.peso_morto, 'participa_programa_bonus', 1,
           'funrural_livre', 0, 'cabeca', 30,
           'observacao', CASE d.peso_morto WHEN 1 THEN 'Demonstração: lotes pagos por peso de carcaça'
                                           ELSE 'Demonstração: lotes pagos por peso vivo' END))).*
  FROM demo_lotes_ordem d
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.modelo;

INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,
    id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba, situacao)
SELECT nextval('korva_pec.sq_item_ordem_compra_gado'), d.id, i.especie, 1, i.qtde, i.peso, i.valor, 'O'
  FROM demo_lotes_ordem d
 CROSS JOIN (VALUES (1, 20, 19.5, 310.00), (2, 10, 14.5, 285.00)) AS i(especie, qtde, peso, valor);

-- Payment terms as the other orders: half at the slaughter, half 30 days on.
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
    id_ordem_compra_gado, codigo_forma_pagamento, sequencial_especie_titulo, data, porcentagem,
    forma_pagamento)
SELECT nextval('korva_pec.sq_forma_pagamento_compra'), o.id_ordem_compra_gado, t.codigo, 1,
       o.data_abate + t.dias * interval '1 day', 50, t.tipo
  FROM demo_lotes_ordem d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.id
 CROSS JOIN (VALUES (1, 0, 'VI'), (2, 30, 'PR')) AS t(codigo, dias, tipo);

-- Both orders' cattle were received (a carcass-weight lot that started without received cattle
-- is not listed), from the order's own owner (not flagged as another supplier, which would
-- refuse every save of the order).
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,
    data_recebimento, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal,
    quantidade, numero_recebimento, procedencia)
SELECT nextval('korva_pec.sq_recebimento_gado'), o.id_ordem_compra_gado, 1,
       o.data_abate - interval '12 hours', o.id_propriedade_rural, o.id_entidade_proprietario, 0, 30,
       90000 + o.id_ordem_compra_gado, 'Demonstração'
  FROM demo_lotes_ordem d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.id;
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,
    id_especie_gado, quantidade)
SELECT nextval('korva_pec.sq_item_recebimento_gado'), r.id_recebimento_gado, i.especie, i.qtde
  FROM korva_pec.recebimento_gado r
  JOIN demo_lotes_ordem d ON d.id = r.id_ordem_compra_gado
 CROSS JOIN (VALUES (1, 20), (2, 10)) AS i(especie, qtde);

-- Lots: the first of each order closed at the slaughter; the live order's second released.
CREATE TEMPORARY TABLE demo_lotes_lote AS
SELECT nextval('korva_pec.sq_lote_abate') AS id, d.id AS ordem, d.peso_morto, l.n
  FROM demo_lotes_ordem d CROSS JOIN (VALUES (1), (2)) AS l(n);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
    data_inicio, data_fim, data_encerramento, usuario_encerramento, data_liberacao_fat,
    usuario_liberacao_fat, habilitado_ue)
SELECT l.id, l.ordem, 7000 + l.id, l.n, o.data_abate, o.data_abate + interval '6 hours',
       o.data_abate + interval '9 hours', o.data_abate + interval '10 hours', 'COMPRADOR',
       CASE WHEN l.peso_morto = 0 AND l.n = 2 THEN o.data_abate + interval '1 day' END,
       CASE WHEN l.peso_morto = 0 AND l.n = 2 THEN 'COMPRADOR' END, 0
  FROM demo_lotes_lote l JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.ordem;

-- Price lines: per species and typification, live lines on the live order, carcass lines on
-- both. Net weights agree with the weighing expression the window checks when it closes.
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
    id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, id_idade,
    quantidade, quantidade_acerto, peso, desconto, desconto_peso, percentual_aproveitamento,
    peso_liquido, valor_unitario_original, valor_unitario, tipo_bonus, valor_bonus,
    id_especie_gado_nota, especie_pauta, valor_desconto_funrural, rastreado, situacao_aprovacao)
SELECT nextval('korva_pec.sq_lote_abate_preco'), l.id, t.tipo, s.especie,
       (SELECT min(c.id_classificacao_pesagem) FROM korva_pec.classificacao_pesagem c
         WHERE c.codigo_empresa = 1 AND c.id_especie_gado = s.especie),
       s.tipificacao, 901, 1, s.qtde, s.qtde,
       CASE t.tipo WHEN 'V' THEN s.qtde * s.vivo ELSE s.qtde * s.carcaca END, 0, 0, 100,
       CASE t.tipo WHEN 'V' THEN s.qtde * s.vivo ELSE s.qtde * s.carcaca END,
       s.valor, s.valor, CASE WHEN s.especie = 1 THEN 'P' END, CASE WHEN s.especie = 1 THEN 1 END,
       s.especie, s.especie, 0, 1, CASE WHEN s.especie = 2 AND l.n = 1 THEN 'R' END
  FROM demo_lotes_lote l
 CROSS JOIN (VALUES ('V'), ('M')) AS t(tipo)
 CROSS JOIN (VALUES (1, 902, 12, 540.0, 289.5, 310.00), (1, 901, 8, 560.0, 301.0, 310.00),
                    (2, 903, 10, 420.0, 221.0, 285.00)) AS s(especie, tipificacao, qtde, vivo, carcaca, valor)
 WHERE t.tipo = 'M' OR l.peso_morto = 0;

-- Carcass weighings of the carcass order's lots, two halves per head, the halves numbered on
-- through the lot; the heads came in one pen per lot.
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
    id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), p.id_lote_abate, 1, p.id_especie_gado,
       2 * (p.antes + g) - 1, 2 * (p.antes + g),
       round(p.peso / p.quantidade / 2 + (g % 3) - 1, 1), round(p.peso / p.quantidade / 2 - (g % 3) + 1, 1),
       p.id_classificacao_pesagem, p.id_qualidade_carcaca, p.id_tipificacao_gado, 'B', 0
  FROM (SELECT lp.*, sum(lp.quantidade) OVER (PARTITION BY lp.id_lote_abate
                                             ORDER BY lp.id_lote_abate_preco) - lp.quantidade AS antes
          FROM korva_pec.lote_abate_preco lp WHERE lp.tipo_peso = 'M') p
  JOIN demo_lotes_lote l ON l.id = p.id_lote_abate AND l.peso_morto = 1
 CROSS JOIN LATERAL generate_series(1, CAST(p.quantidade AS integer)) g
 ORDER BY p.id_lote_abate, p.antes, g;
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral, quantidade,
    quantidade_morto)
SELECT nextval('korva_pec.sq_lote_abate_curral'), l.id, 'C-0' || l.n, 30, 0
  FROM demo_lotes_lote l WHERE l.peso_morto = 1;

-- A closed settlement covers the carcass order's second lot; the owner's loyalty bonus applies
-- to the live order's first lot.
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto,
    valor_total, cancelado, encerrado, valor_despesas, valor_adiantamento, valor_funrural)
SELECT nextval('korva_pec.sq_acerto'), l.ordem, 1, LOCALTIMESTAMP(0), 163551.33, 0, 1, 350.00, 0, 2453.27
  FROM demo_lotes_lote l WHERE l.peso_morto = 1 AND l.n = 2;
INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
SELECT nextval('korva_pec.sq_acerto_lote'), a.id_acerto, l.id
  FROM demo_lotes_lote l
  JOIN korva_pec.acerto a ON a.id_ordem_compra_gado = l.ordem
 WHERE l.peso_morto = 1 AND l.n = 2;
INSERT INTO korva_pec.bonus_pecuarista (id_bonus_pecuarista, id_entidade, bonus_fidelidade,
    bonus_ue, bonus_peso, bonus_acabamento, bonus_idade)
SELECT nextval('korva_pec.sq_bonus_pecuarista'), o.id_entidade_proprietario, 2, 1, 0.5, 0.5, 0
  FROM demo_lotes_ordem d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.id
 WHERE d.peso_morto = 0;
INSERT INTO korva_pec.bonus_pecuarista_lote (id_bonus_pecuarista, id_lote_abate)
SELECT b.id_bonus_pecuarista, l.id
  FROM korva_pec.bonus_pecuarista b
  JOIN demo_lotes_lote l ON l.peso_morto = 0 AND l.n = 1;

DROP TABLE demo_lotes_lote;
DROP TABLE demo_lotes_ordem;
