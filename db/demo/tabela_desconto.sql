-- The Araguaína plant keeps its own discount table and copies it into each order with the
-- items: steers (BOI GORDO) and cows (VACA GORDA) by weight band, typification and carcass
-- quality. Every order of the plant already carries the lines of its items' species; adding an
-- item of another species copies that species' lines, the tab's "Incluir" copies further lines
-- and "Alterar" changes one line's percentage for that order alone. The lines of the release
-- demo (liberacao_faturamento.sql) stay as they were. The plant also records ICMS collection
-- guides: one guide paid for an entry invoice of its first pending order.

UPDATE korva_pec.parametro_ordem_compra_gado
   SET controle_desconto = 1, informar_guia_recolhimento = 1
 WHERE codigo_empresa = 1;

-- Steers: three weight bands x two typifications x two qualities; cows: three bands x the
-- female typification x two qualities. Heavier bands and scarce fat are discounted more.
INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)
SELECT nextval('korva_pec.sq_tabela_desconto'), 1, l.id_classificacao_pesagem,
       l.id_tipificacao_gado, l.id_qualidade_carcaca, l.percentual
  FROM (SELECT c.id_classificacao_pesagem, t.tipificacao AS id_tipificacao_gado,
               q.qualidade AS id_qualidade_carcaca,
               round(CAST(b.banda * 0.75 + t.acrescimo + q.acrescimo AS numeric), 2) AS percentual
          FROM korva_pec.classificacao_pesagem c
          JOIN (SELECT id_classificacao_pesagem,
                       row_number() OVER (PARTITION BY id_especie_gado ORDER BY peso_inicial) AS banda
                  FROM korva_pec.classificacao_pesagem
                 WHERE codigo_empresa = 1 AND peso_inicial IS NOT NULL) b
            ON b.id_classificacao_pesagem = c.id_classificacao_pesagem
          JOIN (VALUES (1, 901, 1.00), (1, 902, 0.00), (3, 903, 0.50)) AS t(especie, tipificacao, acrescimo)
            ON t.especie = c.id_especie_gado
          JOIN (VALUES (1, 901, 0.00), (1, 902, 1.25), (3, 24, 0.00), (3, 901, 0.75))
               AS q(especie, qualidade, acrescimo)
            ON q.especie = c.id_especie_gado
         WHERE c.codigo_empresa = 1) l
 WHERE NOT EXISTS (SELECT 1 FROM korva_pec.tabela_desconto d
                    WHERE d.codigo_empresa = 1
                      AND d.id_classificacao_pesagem = l.id_classificacao_pesagem
                      AND d.id_tipificacao_gado = l.id_tipificacao_gado
                      AND d.id_qualidade_carcaca = l.id_qualidade_carcaca)
 ORDER BY l.id_classificacao_pesagem, l.id_tipificacao_gado, l.id_qualidade_carcaca;

-- Steers weighed by the carcass-weighing generation carry its typification (54, NORMAL) with the
-- standard quality (24) or one of the qualities it spreads over the lightest carcasses: the
-- plant's table has their lines too, so a generated lot can be released.
INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)
SELECT nextval('korva_pec.sq_tabela_desconto'), 1, b.id_classificacao_pesagem, 54,
       q.id_qualidade_carcaca, round(CAST(b.banda * 0.75 AS numeric), 2)
  FROM (SELECT id_classificacao_pesagem,
               row_number() OVER (ORDER BY peso_inicial) AS banda
          FROM korva_pec.classificacao_pesagem
         WHERE codigo_empresa = 1 AND id_especie_gado = 1 AND peso_inicial IS NOT NULL) b
 CROSS JOIN (SELECT id_qualidade_carcaca FROM korva_pec.qualidade_carcaca
              WHERE id_qualidade_carcaca IN (21, 22, 23, 24, 901, 902, 911, 912)) q
 WHERE EXISTS (SELECT 1 FROM korva_pec.tipificacao_gado WHERE id_tipificacao_gado = 54)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.tabela_desconto d
                    WHERE d.codigo_empresa = 1
                      AND d.id_classificacao_pesagem = b.id_classificacao_pesagem
                      AND d.id_tipificacao_gado = 54
                      AND d.id_qualidade_carcaca = q.id_qualidade_carcaca)
 ORDER BY b.id_classificacao_pesagem, q.id_qualidade_carcaca;

-- The plant's orders carry the lines of their items' species, as the item saves copy them; an
-- order keeps one row per company line.
INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto,
    id_ordem_compra_gado, percentual_desconto, data_criacao, usuario_criacao)
SELECT nextval('korva_pec.sq_ordem_compra_tabela_descont'), l.id_tabela_desconto,
       l.id_ordem_compra_gado, l.percentual_desconto, LOCALTIMESTAMP(0), 'COMPRADOR'
  FROM (SELECT DISTINCT t.id_tabela_desconto, o.id_ordem_compra_gado, t.percentual_desconto
          FROM korva_pec.ordem_compra_gado o
          JOIN korva_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
          JOIN korva_pec.classificacao_pesagem c ON c.id_especie_gado = i.id_especie_gado
          JOIN korva_pec.tabela_desconto t
            ON t.id_classificacao_pesagem = c.id_classificacao_pesagem AND t.codigo_empresa = 1
         WHERE o.codigo_empresa = 1) l
 WHERE NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_tabela_desconto d
                    WHERE d.id_ordem_compra_gado = l.id_ordem_compra_gado
                      AND d.id_tabela_desconto = l.id_tabela_desconto)
 ORDER BY l.id_ordem_compra_gado, l.id_tabela_desconto;

-- One entry invoice of the first pending order's owner and the ICMS guide paid for it.
CREATE TEMPORARY TABLE demo_guia AS
SELECT nextval('korva_mat.sq_nota_entrada') AS nota, o.id_ordem_compra_gado AS ordem,
       o.id_entidade_proprietario AS fornecedor
  FROM korva_pec.ordem_compra_gado o
 WHERE o.codigo_empresa = 1 AND o.situacao = 'PE'
 ORDER BY o.data_abate, o.id_ordem_compra_gado
 LIMIT 1;
INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
    data_emissao, id_entidade_fornecedor, valor_total, valor_icms, codigo_natureza_operacao)
SELECT g.nota, 1, 18342, '1', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
       g.fornecedor, 58500.00, 7020.00, 1101.01
  FROM demo_guia g;
INSERT INTO korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms,
    id_ordem_compra_gado, id_nota_entrada, numero_guia, data_pagamento, valor, valor_pagamento,
    frete, icms_pauta, taxa, aproveitamento)
SELECT nextval('korva_pec.sq_ordem_compra_guia_rec_icms'), g.ordem, g.nota, 'GNRE 2026/004187',
       date_trunc('day', LOCALTIMESTAMP(0)), 7020.00, 7082.35, 1450.00, 6840.00, 62.35, 3510.00
  FROM demo_guia g;
DROP TABLE demo_guia;
