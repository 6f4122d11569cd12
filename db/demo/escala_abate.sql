-- The slaughter schedule of the Araguaína line three days from today: three orders of their own,
-- the first two received with their cattle in pens allocated to their lots,
-- the third received with its pen still waiting for a lot, and a fourth without lot or cattle,
-- for which "&Novo" of the schedule adds the day's next lot. The company closes the schedule's
-- order once the first carcass of the day is weighed. The orders copy a purchase order on a
-- property without an embargo, since the lots tab's schedule button saves the order first.

UPDATE korva_pec.parametros SET fechamento_escala_abate = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_material_recebimento)
VALUES (5, 'TOURO', 'M', 5005)
ON CONFLICT DO NOTHING;

CREATE TEMPORARY TABLE demo_escala_ordem AS
SELECT nextval('korva_pec.sq_ordem_compra_gado') AS id, k.n, o.id_ordem_compra_gado AS modelo
  FROM (SELECT oc.id_ordem_compra_gado FROM korva_pec.ordem_compra_gado oc
         WHERE oc.codigo_empresa = 1 AND oc.id_linha_producao = 1 AND oc.situacao = 'PE'
           AND oc.tipo_registro = 'C'
           AND NOT EXISTS (SELECT 1 FROM korva_pec.historico_bloqueio_propriedade h
                            WHERE h.id_propriedade_rural = oc.id_propriedade_rural
                              AND h.situacao = 'B')
         ORDER BY oc.data_abate, oc.id_ordem_compra_gado LIMIT 1) o
 CROSS JOIN generate_series(1, 4) AS k(n);

INSERT INTO korva_pec.ordem_compra_gado
SELECT (jsonb_populate_record(o, jsonb_build_object(
           'id_ordem_compra_gado', d.id, 'situacao', 'PE', 'cabeca', 25,
           'data_abate', date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days',
           'data_embarque', date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days',
           'observacao_recebimento', CASE d.n WHEN 2 THEN 'Gado arisco: manejar com calma' END,
           'valor_comissao', 250,
           'observacao', 'Demonstração: escala de abate'))).*
  FROM demo_escala_ordem d
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.modelo;

INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,
    id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba, situacao)
SELECT nextval('korva_pec.sq_item_ordem_compra_gado'), d.id, i.especie, 1, i.qtde, i.peso, i.valor, 'P'
  FROM demo_escala_ordem d
 CROSS JOIN (VALUES (1, 15, 19.5, 310.00), (2, 10, 14.5, 285.00)) AS i(especie, qtde, peso, valor);

-- Paid 30 days after the slaughter (their prices are within the day's quota for that term).
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
    id_ordem_compra_gado, codigo_forma_pagamento, sequencial_especie_titulo, data, porcentagem,
    forma_pagamento)
SELECT nextval('korva_pec.sq_forma_pagamento_compra'), d.id, 2, 1,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '33 days', 100, 'PR'
  FROM demo_escala_ordem d;

-- The first three orders' cattle arrived the day before the slaughter, from the orders' own
-- owners (a receipt flagged as from another supplier refuses every save of its order, and the
-- lots tab's schedule button saves the order first).
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,
    data_recebimento, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal,
    quantidade)
SELECT nextval('korva_pec.sq_recebimento_gado'), o.id_ordem_compra_gado, 1,
       o.data_abate - interval '14 hours', o.id_propriedade_rural, o.id_entidade_proprietario, 0, 25
  FROM demo_escala_ordem d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.id
 WHERE d.n <= 3;
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,
    id_especie_gado, quantidade)
SELECT nextval('korva_pec.sq_item_recebimento_gado'), r.id_recebimento_gado, i.especie, i.qtde
  FROM korva_pec.recebimento_gado r
  JOIN demo_escala_ordem d ON d.id = r.id_ordem_compra_gado
 CROSS JOIN (VALUES (1, 14, 1), (5, 1, 1), (2, 10, 1), (1, 25, 0)) AS i(especie, qtde, loteado)
 WHERE (d.n <= 2) = (i.loteado = 1);

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
    rastreado, observacoes)
SELECT nextval('korva_pec.sq_lote_abate'), d.id, 8000 + d.n, d.n,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days', d.n % 2,
       CASE d.n WHEN 1 THEN 'Primeiro lote do dia' END
  FROM demo_escala_ordem d
 WHERE d.n <= 2;

-- Pens: the males of a receipt in one pen, the cows in the next; the third order's cattle wait
-- in pen 31 for a lot.
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral, quantidade,
    quantidade_morto, id_item_recebimento_gado, observacao)
SELECT nextval('korva_pec.sq_lote_abate_curral'), l.id_lote_abate,
       CASE WHEN d.n = 3 THEN '31'
            ELSE to_char(10 * d.n + CASE WHEN e.sexo = 'F' THEN 1 ELSE 0 END, 'FM00') END,
       ir.quantidade, 0, ir.id_item_recebimento_gado,
       CASE WHEN d.n = 1 AND e.sexo = 'F' THEN 'Separar as novilhas' END
  FROM demo_escala_ordem d
  JOIN korva_pec.recebimento_gado r ON r.id_ordem_compra_gado = d.id
  JOIN korva_pec.item_recebimento_gado ir ON ir.id_recebimento_gado = r.id_recebimento_gado
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = ir.id_especie_gado
  LEFT JOIN korva_pec.lote_abate l ON l.id_ordem_compra_gado = d.id;

DROP TABLE demo_escala_ordem;

-- One day, one sequence: the lots the other demos put on this day (numbered within their own
-- orders) and the schedule's own take their places in a single sequence, as the schedule
-- numbers the day's lots, so a new lot of the day follows the highest of them.
UPDATE korva_pec.lote_abate l
   SET sequencia = s.seq
  FROM (SELECT l2.id_lote_abate,
               row_number() OVER (PARTITION BY o.codigo_empresa, o.id_linha_producao
                                  ORDER BY l2.id_lote_abate) AS seq
          FROM korva_pec.lote_abate l2
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l2.id_ordem_compra_gado
         WHERE l2.data = date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days') s
 WHERE s.id_lote_abate = l.id_lote_abate;
