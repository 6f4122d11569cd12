-- Live-weight negotiation per lot and the release of a lot for invoicing: one pending order of the
-- Araguaína plant, paid on live weight and slaughtered today, with one lot closed at the slaughter
-- and ready to be released. The lot has a farm weight of 9 000 kg at a negotiated yield of 54 %,
-- two slaughter-record occurrences (50 kg off the farm weight), complete price lines for both
-- species, the order's discount rows, a cash term, today's quota (305.00 for steers) and a price
-- release of 310.00 for the steers' adjusted price of 306.00. Changing the farm weight on the
-- "Peso Vivo" tab rebuilds the lot's price lines; "Libera Faturamento" on the lots tab releases
-- the lot and the same button undoes it.

-- The plant negotiates live weight per lot.
UPDATE korva_pec.parametro_ordem_compra_gado
   SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1
 WHERE codigo_empresa = 1;

CREATE TEMPORARY TABLE demo_liberacao AS
SELECT nextval('korva_pec.sq_ordem_compra_gado') AS ordem, nextval('korva_pec.sq_lote_abate') AS lote,
       o.id_ordem_compra_gado AS modelo
  FROM korva_pec.ordem_compra_gado o
 WHERE o.codigo_empresa = 1 AND o.situacao = 'PE'
 ORDER BY o.data_abate, o.id_ordem_compra_gado
 LIMIT 1;

INSERT INTO korva_pec.ordem_compra_gado
SELECT (jsonb_populate_record(o, jsonb_build_object(
           'id_ordem_compra_gado', d.ordem, 'peso_morto', 0, 'cabeca', 20, 'funrural_livre', 0,
           'data_abate', date_trunc('day', LOCALTIMESTAMP(0)),
           'data_embarque', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
           'valor_comissao', 250,
           -- a property in good standing: saving the order re-checks its blocking history
           'id_propriedade_rural', (SELECT min(p.id_propriedade_rural)
                                      FROM korva_pec.propriedade_rural p
                                     WHERE p.descricao = 'Fazenda Boa Esperança'),
           'id_entidade_proprietario', (SELECT min(p.id_entidade_proprietario)
                                          FROM korva_pec.propriedade_rural p
                                         WHERE p.descricao = 'Fazenda Boa Esperança'),
           'observacao', 'Demonstração: negociação de peso vivo por lote e liberação para faturamento'))).*
  FROM demo_liberacao d
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.modelo;

INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,
    id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba, situacao)
SELECT nextval('korva_pec.sq_item_ordem_compra_gado'), d.ordem, i.especie, 1, i.qtde, i.peso, i.valor, 'O'
  FROM demo_liberacao d
 CROSS JOIN (VALUES (1, 12, 19.0, 300.00), (2, 8, 15.0, 285.00)) AS i(especie, qtde, peso, valor);

INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
    id_ordem_compra_gado, codigo_forma_pagamento, sequencial_especie_titulo, data, porcentagem,
    forma_pagamento)
SELECT nextval('korva_pec.sq_forma_pagamento_compra'), d.ordem, 1, 1,
       date_trunc('day', LOCALTIMESTAMP(0)), 100, 'VI'
  FROM demo_liberacao d;

-- The lot, closed at the slaughter this morning.
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
    data_inicio, data_fim, data_encerramento, usuario_encerramento, situacao_lote, habilitado_ue,
    peso_fazenda, rendimento_negociado)
SELECT d.lote, d.ordem, 7500 + d.lote, 1, date_trunc('day', LOCALTIMESTAMP(0)),
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'COMPRADOR', 'C', 0, 9000, 54
  FROM demo_liberacao d;

-- Price lines: a live line per item (the farm weight shared by heads at the negotiated yield)
-- and a carcass line per species, as the database generates them, completed by the buyer with
-- their price-list species ("Espécie Pauta"): on a live-weight order the buyer unlocks only the
-- live page's lines, and the release checks the carcass lines' species too.
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
    id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
    quantidade, quantidade_acerto, peso, desconto, desconto_peso, percentual_aproveitamento,
    peso_liquido, valor_unitario_original, valor_unitario, id_especie_gado_nota, especie_pauta,
    valor_desconto_funrural)
SELECT nextval('korva_pec.sq_lote_abate_preco'), d.lote, t.tipo, s.especie,
       CASE t.tipo WHEN 'M' THEN (SELECT min(c.id_classificacao_pesagem)
                                    FROM korva_pec.classificacao_pesagem c
                                   WHERE c.codigo_empresa = 1 AND c.id_especie_gado = s.especie) END,
       CASE t.tipo WHEN 'M' THEN s.tipificacao END, CASE t.tipo WHEN 'M' THEN 901 END,
       s.qtde, s.qtde,
       CASE t.tipo WHEN 'V' THEN 9000 * s.qtde / 20 ELSE s.qtde * s.carcaca END, 0, 0,
       CASE t.tipo WHEN 'V' THEN 54 ELSE 100 END,
       CASE t.tipo WHEN 'V' THEN 9000 * s.qtde / 20 * 0.54 ELSE s.qtde * s.carcaca END,
       s.valor, CASE t.tipo WHEN 'M' THEN s.ajustado ELSE s.valor END, s.especie,
       s.especie, 0
  FROM demo_liberacao d
 CROSS JOIN (VALUES ('V'), ('M')) AS t(tipo)
 CROSS JOIN (VALUES (1, 902, 12, 290.0, 300.00, 306.00), (2, 903, 8, 230.0, 285.00, 285.00))
       AS s(especie, tipificacao, qtde, carcaca, valor, ajustado);

-- The carcasses behind the carcass lines, two halves per head.
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
    id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), p.id_lote_abate, 1, p.id_especie_gado, 2 * g - 1, 2 * g,
       p.peso / p.quantidade / 2 + (g % 2) * 2 - 1, p.peso / p.quantidade / 2 - (g % 2) * 2 + 1,
       p.id_classificacao_pesagem, p.id_qualidade_carcaca, p.id_tipificacao_gado, 'B', 0
  FROM korva_pec.lote_abate_preco p
  JOIN demo_liberacao d ON d.lote = p.id_lote_abate
 CROSS JOIN LATERAL generate_series(1, CAST(p.quantidade AS integer)) g
 WHERE p.tipo_peso = 'M';

-- Occurrences of the slaughter records: 50 kg off the farm weight.
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro, sequencia, usuario)
SELECT nextval('korva_pec.sq_registro_abate'), d.lote,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours', n, 'COMPRADOR'
  FROM demo_liberacao d CROSS JOIN generate_series(1, 2) n;
INSERT INTO korva_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia, id_registro_abate,
    descricao, desconto_quilos)
SELECT nextval('korva_pec.sq_registro_abate_ocorrencia'), r.id_registro_abate,
       CASE r.sequencia WHEN 1 THEN 'HEMATOMA NO TRASEIRO' ELSE 'CONTUSÃO NA PALETA' END,
       CASE r.sequencia WHEN 1 THEN 35 ELSE 15 END
  FROM korva_pec.registro_abate r JOIN demo_liberacao d ON d.lote = r.id_lote_abate;

-- The order's discount rows for the lot's carcass classifications.
INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)
SELECT nextval('korva_pec.sq_tabela_desconto'), 1, p.id_classificacao_pesagem, p.id_tipificacao_gado,
       p.id_qualidade_carcaca, 0
  FROM korva_pec.lote_abate_preco p JOIN demo_liberacao d ON d.lote = p.id_lote_abate
 WHERE p.tipo_peso = 'M'
   AND NOT EXISTS (SELECT 1 FROM korva_pec.tabela_desconto t
                    WHERE t.codigo_empresa = 1
                      AND t.id_classificacao_pesagem = p.id_classificacao_pesagem
                      AND t.id_tipificacao_gado = p.id_tipificacao_gado
                      AND t.id_qualidade_carcaca = p.id_qualidade_carcaca);
INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto,
    id_ordem_compra_gado, percentual_desconto, data_criacao, usuario_criacao)
SELECT nextval('korva_pec.sq_ordem_compra_tabela_descont'), l.id_tabela_desconto, l.ordem, 0,
       LOCALTIMESTAMP(0), 'COMPRADOR'
  FROM (SELECT DISTINCT t.id_tabela_desconto, d.ordem  -- one order row per company line
          FROM demo_liberacao d
          JOIN korva_pec.lote_abate_preco p ON p.id_lote_abate = d.lote AND p.tipo_peso = 'M'
          JOIN korva_pec.tabela_desconto t
            ON t.codigo_empresa = 1 AND t.id_classificacao_pesagem = p.id_classificacao_pesagem
           AND t.id_tipificacao_gado = p.id_tipificacao_gado
           AND t.id_qualidade_carcaca = p.id_qualidade_carcaca) l;

-- The steers' adjusted price is above today's cash quota: released up to 310.00 for this order.
INSERT INTO korva_pec.liberacao_cota (id_liberacao_cota, codigo_empresa, id_ordem_compra_gado,
    id_especie_gado, forma_pagamento, data_vencimento, valor_arroba_liberado, usuario_liberacao)
SELECT nextval('korva_pec.sq_liberacao_cota'), 1, d.ordem, 1, 'VI',
       date_trunc('day', LOCALTIMESTAMP(0)), 310.00, 'COMPRADOR'
  FROM demo_liberacao d;

DROP TABLE demo_liberacao;
