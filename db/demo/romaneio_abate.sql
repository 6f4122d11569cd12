-- Weighing slips: a slaughter lot of the first pending live-weight order of the Araguaína line
-- with 70 carcass weighings (so the default slip runs onto a second page), a species weighed
-- whole, typifications with acronyms ("N" prints none), a carcass whose half B has its own
-- typification and quality, one carcass without a slaughter record, a sanitary slaughter and
-- price lines of the weighing classes (layout L). The slip layouts stay unset, so the slip
-- button prints the default slip; set korva.config_korva.layout_romaneio_ordem_compra to
-- 'LAYOUT_K' or 'LAYOUT_L', and layout_pesagem_carcaca to 'LAYOUT_A' to 'LAYOUT_D', to try
-- the others.

INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla) VALUES
    (911, 'MACHO JOVEM', 'MJ'), (912, 'MACHO ADULTO', 'MA'), (913, 'FÊMEA', 'N'),
    (914, 'TOURO', 'TOU')
ON CONFLICT (id_tipificacao_gado) DO UPDATE SET sigla = EXCLUDED.sigla;
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (911, 'ACABAMENTO UNIFORME'), (912, 'ACABAMENTO ESCASSO')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
-- Calves are weighed whole at this plant.
UPDATE korva_pec.especie_gado SET pesagem_unica = 'U' WHERE id_especie_gado = 4;

CREATE TEMPORARY TABLE demo_romaneio AS
SELECT nextval('korva_pec.sq_lote_abate') AS lote, o.id_ordem_compra_gado AS ordem
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado)
                                   FROM korva_pec.ordem_compra_gado
                                  WHERE situacao = 'PE' AND id_linha_producao = 1
                                    AND coalesce(peso_morto, 0) = 0);

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia,
                                  data, data_inicio, observacoes)
SELECT d.lote, d.ordem, 9, 12, o.data_abate, o.data_abate + interval '6 hours 40 minutes',
       'Lote conferido na chegada; um animal com hematoma na paleta, encaminhado ao DIF.'
  FROM demo_romaneio d JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = d.ordem;

-- Steers and heifers in two halves, then four calves weighed whole.
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
    id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
    id_tipificacao_gado, id_qualidade_carcaca, id_tipificacao_gado_b, id_qualidade_carcaca_b,
    origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), d.lote, 1, c.especie,
       CASE WHEN c.especie = 4 THEN g ELSE 2 * g - 1 END, CASE WHEN c.especie <> 4 THEN 2 * g END,
       c.peso + (g % 7) * 1.35, CASE WHEN c.especie = 4 THEN 0 ELSE c.peso - (g % 5) * 0.85 END,
       (SELECT min(cl.id_classificacao_pesagem) FROM korva_pec.classificacao_pesagem cl
         WHERE cl.codigo_empresa = 1 AND cl.id_especie_gado = c.especie
           AND (c.especie <> 1 OR cl.descricao = CASE WHEN g % 3 = 0 THEN 'BOI ATÉ 16@'
                                                      ELSE 'BOI ACIMA DE 16@' END)),
       CASE WHEN c.especie = 2 THEN 913 WHEN g % 4 = 0 THEN 912 ELSE 911 END,
       CASE WHEN g % 6 = 0 THEN 912 ELSE 911 END,
       CASE WHEN g = 5 THEN 914 END, CASE WHEN g = 5 THEN 912 END, 'B', 0
  FROM demo_romaneio d
 CROSS JOIN (VALUES (1, 1, 50, 128.0), (2, 51, 66, 104.5), (4, 67, 70, 62.0))
       AS c(especie, primeiro, ultimo, peso)
 CROSS JOIN LATERAL generate_series(c.primeiro, c.ultimo) g
 ORDER BY g;

-- Every carcass but the last steer has its slaughter record.
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro, sequencia,
                                      usuario, id_carcaca_pesagem)
SELECT nextval('korva_pec.sq_registro_abate'), c.id_lote_abate,
       l.data_inicio + (row_number() OVER w) * interval '2 minutes', row_number() OVER w,
       'BALANCA', c.id_carcaca_pesagem
  FROM korva_pec.carcaca_pesagem c
  JOIN demo_romaneio d ON d.lote = c.id_lote_abate
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
 WHERE c.carcaca1 <> 99
WINDOW w AS (ORDER BY c.id_carcaca_pesagem);

INSERT INTO korva_pec.abate_sanitario (id_abate_sanitario, id_lote_abate, id_especie_gado,
    id_tipificacao_gado, id_qualidade_carcaca, peso_medio, data, usuario)
SELECT nextval('korva_pec.sq_abate_sanitario'), d.lote, 2, 913, 912, 198.40, l.data_inicio,
       'BALANCA'
  FROM demo_romaneio d JOIN korva_pec.lote_abate l ON l.id_lote_abate = d.lote;

-- Carcass price lines per weighing class of the lot (layout L's unit values).
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
    id_especie_gado, id_classificacao_pesagem, quantidade, peso, valor_unitario_original,
    valor_unitario)
SELECT nextval('korva_pec.sq_lote_abate_preco'), d.lote, 'M', c.id_especie_gado,
       c.id_classificacao_pesagem, count(*), sum(c.peso1 + c.peso2),
       CASE WHEN c.id_especie_gado = 1 THEN 312.50 ELSE 289.00 END,
       CASE WHEN c.id_especie_gado = 1 THEN 312.50 ELSE 289.00 END
  FROM demo_romaneio d
  JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = d.lote
 WHERE c.id_classificacao_pesagem IS NOT NULL
 GROUP BY d.lote, c.id_especie_gado, c.id_classificacao_pesagem;

DROP TABLE demo_romaneio;
