-- Weighing report and slips with weight discount: two more slaughter lots of the order that
-- carries the weighing-slip lot (the first pending live-weight order of the Araguaína line).
-- - Lot 21, 150 carcasses, slaughtered from 06:10 to 11:45: qualities NORMAL, REGULAR and FRACO
--   and a few carcasses typified TF or CONSERVA (condemned with a discount), so the weighing
--   report (layout G) runs onto a second page and prints both summaries.
-- - Lot 22, 60 carcasses in slaughter sequence with weight discounts of 0, 1.5 and 3 %, so the
--   slips of layouts J and I run onto a second page.
-- Set korva.config_korva.layout_romaneio_ordem_compra to 'LAYOUT_G', 'LAYOUT_J' or 'LAYOUT_I'
-- and print the slip of one of these lots from the lots tab.

INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (921, 'NORMAL'), (922, 'REGULAR'), (923, 'FRACO')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, condenacao,
                                        desconto) VALUES
    (921, 'NORMAL', 'NO', 0, NULL), (922, 'TF', 'TF', 1, 10), (923, 'CONSERVA', 'CO', 1, 25)
ON CONFLICT (id_tipificacao_gado) DO NOTHING;

CREATE TEMPORARY TABLE demo_desconto AS
SELECT l.id_ordem_compra_gado AS ordem, nextval('korva_pec.sq_lote_abate') AS lote_g,
       nextval('korva_pec.sq_lote_abate') AS lote_j
  FROM korva_pec.lote_abate l
 WHERE l.numero_lote = 9 AND l.sequencia = 12
   AND l.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado)
                                   FROM korva_pec.ordem_compra_gado
                                  WHERE situacao = 'PE' AND id_linha_producao = 1
                                    AND coalesce(peso_morto, 0) = 0);

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia,
                                  data, data_inicio, data_fim)
SELECT d.lote_g, d.ordem, 21, 13, o.data_abate, o.data_abate + interval '6 hours 10 minutes',
       o.data_abate + interval '11 hours 45 minutes'
  FROM demo_desconto d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.ordem
UNION ALL
SELECT d.lote_j, d.ordem, 22, 14, o.data_abate, o.data_abate + interval '12 hours 30 minutes',
       NULL
  FROM demo_desconto d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.ordem;

-- The weighing class of a carcass: the company's band of its species that holds its weight.
CREATE TEMPORARY TABLE demo_carcaca AS
SELECT d.lote_g AS lote, g, 1 + g % 2 AS especie,
       112 + (g * 37) % 45 + 0.5 * (g % 3) AS peso1, 113 + (g * 29) % 47 AS peso2,
       CASE WHEN g % 5 = 0 THEN 922 WHEN g % 7 = 0 THEN 923 ELSE 921 END AS qualidade,
       CASE WHEN g % 37 = 0 THEN 922 WHEN g % 53 = 0 THEN 923 ELSE 921 END AS tipificacao,
       NULL::numeric AS desconto
  FROM demo_desconto d CROSS JOIN generate_series(1, 150) g
UNION ALL
SELECT d.lote_j, g, 1 + g % 2, 118 + (g * 13) % 33 + 0.25 * (g % 4), 117 + (g * 17) % 35,
       921, CASE WHEN g % 11 = 0 THEN 922 ELSE 921 END, 1.5 * (g % 3)
  FROM demo_desconto d CROSS JOIN generate_series(1, 60) g;

INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
    id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto_peso, origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), c.lote, 1, c.especie, 2 * c.g - 1, 2 * c.g,
       c.peso1, c.peso2,
       (SELECT cl.id_classificacao_pesagem FROM korva_pec.classificacao_pesagem cl
         WHERE cl.codigo_empresa = 1 AND cl.id_especie_gado = c.especie
           AND c.peso1 + c.peso2 BETWEEN cl.peso_inicial AND cl.peso_final
         ORDER BY cl.id_classificacao_pesagem LIMIT 1),
       c.tipificacao, c.qualidade, c.desconto, 'B', 0
  FROM demo_carcaca c
 ORDER BY c.lote, c.g;

-- One slaughter record per carcass of lot 22, in the order the carcasses were weighed.
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro, sequencia,
                                      sequencia_abate, id_carcaca_pesagem, id_especie,
                                      id_qualidade, id_tipificacao, usuario)
SELECT nextval('korva_pec.sq_registro_abate'), c.id_lote_abate,
       l.data_inicio + (row_number() OVER w) * interval '2 minutes', row_number() OVER w,
       row_number() OVER w, c.id_carcaca_pesagem, c.id_especie_gado, c.id_qualidade_carcaca,
       c.id_tipificacao_gado, 'BALANCA'
  FROM korva_pec.carcaca_pesagem c
  JOIN demo_desconto d ON d.lote_j = c.id_lote_abate
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
WINDOW w AS (ORDER BY c.id_carcaca_pesagem);

DROP TABLE demo_carcaca;
DROP TABLE demo_desconto;
