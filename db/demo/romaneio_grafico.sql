-- Graphical slaughter slips: the weighing-slip demo lot (lot 9, sequence 12) gets what layouts
-- H, M and N print besides its weighings: a farm weight and a weight discount, two trucks on
-- the plant scale, live-weight price lines per class, a condemned steer sent to the grease
-- plant, the age and cold-room address of every slaughter record and quality occurrences (one
-- without a discount, which layout N leaves out). Company 1 grades half carcasses and groups
-- its negotiation by unit price. Set korva.config_korva.layout_romaneio_ordem_compra to
-- 'LAYOUT_H', 'LAYOUT_M' or 'LAYOUT_N' and click the slip button of that lot to see each.

CREATE TEMPORARY TABLE demo_grafico AS
SELECT l.id_lote_abate AS lote, l.id_ordem_compra_gado AS ordem
  FROM korva_pec.lote_abate l
 WHERE l.numero_lote = 9 AND l.sequencia = 12
   AND l.observacoes LIKE 'Lote conferido na chegada%';

UPDATE korva_pec.parametros
   SET utiliza_desclassificacao_banda = 1, agrupar_itens_valor_unitario = 1,
       valor_fundesa_cabeca = 1.63
 WHERE codigo_empresa = 1;

INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, graxaria)
VALUES (915, 'CONDENADO GRAXARIA', 'GX', 1)
ON CONFLICT (id_tipificacao_gado) DO NOTHING;

-- The eleventh steer was condemned.
UPDATE korva_pec.carcaca_pesagem c
   SET id_tipificacao_gado = 915, id_tipificacao_gado_b = NULL
  FROM demo_grafico d
 WHERE c.id_lote_abate = d.lote AND c.carcaca1 = 21;

-- Farm weight: the carcasses at a 52 % yield; 180 kg of fasting discount.
UPDATE korva_pec.lote_abate l
   SET peso_fazenda = round(s.carcacas / 0.52, 0), desconto_quilos_lote = 180,
       data_fim = l.data_inicio + interval '3 hours 5 minutes'
  FROM demo_grafico d
  JOIN (SELECT c.id_lote_abate, sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) carcacas
          FROM korva_pec.carcaca_pesagem c GROUP BY c.id_lote_abate) s
    ON s.id_lote_abate = d.lote
 WHERE l.id_lote_abate = d.lote;

-- Two trucks on the plant scale, about 2 % lighter than on the farm.
INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, data, placa,
                                    peso_bruto, peso_tara, peso_liquido, id_lote_abate)
SELECT nextval('korva_pec.sq_pesagem_gado'), d.ordem, l.data_inicio - interval '14 hours',
       'RKB-4' || t, 15200 + round(l.peso_fazenda * 0.98 / 2, 0), 15200,
       round(l.peso_fazenda * 0.98 / 2, 0), d.lote
  FROM demo_grafico d
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = d.lote
 CROSS JOIN generate_series(1, 2) AS t;

-- The carcass price lines carry their net weight.
UPDATE korva_pec.lote_abate_preco lp
   SET peso_liquido = lp.peso
  FROM demo_grafico d
 WHERE lp.id_lote_abate = d.lote AND lp.tipo_peso = 'M' AND lp.peso_liquido IS NULL;

-- Live-weight price lines per class and typification (the order buys on live weight).
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
    id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
    quantidade, peso, desconto_peso, peso_liquido, valor_unitario_original, valor_unitario)
SELECT nextval('korva_pec.sq_lote_abate_preco'), d.lote, 'V', c.id_especie_gado,
       c.id_classificacao_pesagem, c.id_tipificacao_gado, min(c.id_qualidade_carcaca), count(*),
       round(sum(c.peso1 + coalesce(c.peso2, 0)) / 0.52, 2),
       round(sum(c.peso1 + coalesce(c.peso2, 0)) / 0.52 * 0.01, 2),
       round(sum(c.peso1 + coalesce(c.peso2, 0)) / 0.52 * 0.99, 2),
       CASE c.id_especie_gado WHEN 1 THEN 298.00 WHEN 2 THEN 284.50 ELSE 310.00 END,
       CASE c.id_especie_gado WHEN 1 THEN 298.00 WHEN 2 THEN 284.50 ELSE 310.00 END
  FROM demo_grafico d
  JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = d.lote
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
 WHERE c.id_classificacao_pesagem IS NOT NULL AND t.graxaria = 0
 GROUP BY d.lote, c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado;

INSERT INTO korva_pec.camara (id_camara, codigo, descricao) VALUES
    (1, 'CF01', 'Resfriamento 1'), (2, 'CF02', 'Resfriamento 2'), (3, 'SEQ', 'Sequestro')
ON CONFLICT (id_camara) DO NOTHING;
INSERT INTO korva_pec.endereco_estoque (id_endereco_estoque, id_camara, descricao) VALUES
    (11, 1, 'Trilho 1'), (12, 1, 'Trilho 2'), (21, 2, 'Trilho 1'), (31, 3, 'Gancho 1')
ON CONFLICT (id_endereco_estoque) DO NOTHING;

INSERT INTO korva_pec.idade (id_idade, descricao) VALUES (3, 'ACIMA DE 36 MESES')
ON CONFLICT (id_idade) DO NOTHING;

-- Every slaughter record: its sequence on the line, age, destination and cold-room address.
UPDATE korva_pec.registro_abate r
   SET sequencia_abate = r.sequencia,
       id_idade = CASE WHEN c.id_especie_gado = 4 THEN 1 WHEN r.sequencia % 5 = 0 THEN 3 ELSE 2 END,
       id_tipificacao = c.id_tipificacao_gado,
       id_endereco_estoque = CASE WHEN c.id_tipificacao_gado = 915 THEN 31
                                  WHEN r.sequencia <= 25 THEN 11
                                  WHEN r.sequencia <= 50 THEN 12 ELSE 21 END
  FROM demo_grafico d, korva_pec.carcaca_pesagem c
 WHERE r.id_lote_abate = d.lote AND c.id_carcaca_pesagem = r.id_carcaca_pesagem;

INSERT INTO korva_pec.tipo_ocorrencia_qualidade (id_tipo_ocorrencia_qualidade, codigo, descricao)
VALUES (1, 'HEM', 'Hematoma'), (2, 'ABS', 'Abscesso vacinal'), (3, 'CTL', 'Contusão leve')
ON CONFLICT (id_tipo_ocorrencia_qualidade) DO NOTHING;

INSERT INTO korva_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, id_registro_abate,
    id_tipo_ocorrencia_qualidade, desconto_quilo, data, usuario)
SELECT nextval('korva_pec.sq_ocorrencia_qualidade'), r.id_registro_abate, o.tipo, o.desconto,
       r.data_registro, 'QUALIDADE'
  FROM demo_grafico d
  JOIN korva_pec.registro_abate r ON r.id_lote_abate = d.lote
  JOIN (VALUES (4, 1, 3.20), (17, 2, 1.75), (33, 1, 2.40), (45, 3, 0)) AS o(seq, tipo, desconto)
    ON o.seq = r.sequencia;

DROP TABLE demo_grafico;
