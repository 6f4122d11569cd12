-- Carcass weighing: the standard quality and typification the generator writes, the dead-animal
-- typifications, weight bands per species, a lot ready to be filled with generated weighings
-- and a slaughtered lot of 40 carcasses with its slaughter records and pens (two found dead).

INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (24, 'PADRÃO'), (21, 'ACABAMENTO UNIFORME'), (22, 'ACABAMENTO MEDIANO'),
    (23, 'ACABAMENTO ESCASSO')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES
    (54, 'NORMAL'), (60, 'MORTO EM VIAGEM'), (61, 'MORTO EM SEQUESTRO'),
    (62, 'DESCLASSIFICADO')
ON CONFLICT (id_tipificacao_gado) DO NOTHING;
UPDATE korva_pec.tipificacao_gado SET graxaria = 1 WHERE id_tipificacao_gado IN (60, 61);

-- Bands of every species for both companies: up to 16 arrobas (240 kg), up to 20, above.
INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, id_especie_gado,
                                             codigo_empresa, peso_inicial, peso_final, ativo)
SELECT 1000 + row_number() OVER (ORDER BY e.empresa, s.id_especie_gado, b.inicio),
       s.descricao || ' ' || b.nome, s.id_especie_gado, e.empresa, b.inicio, b.fim, 1
  FROM korva_pec.especie_gado s
 CROSS JOIN (VALUES (1), (2)) AS e(empresa)
 CROSS JOIN (VALUES ('ATÉ 16@', 0, 240.49), ('16@ A 20@', 240.5, 300.49),
                    ('ACIMA DE 20@', 300.5, 999.99)) AS b(nome, inicio, fim);

UPDATE korva_pec.parametros
   SET tipificacao_mortos = 60, tipificacao_sequestro = 61, informar_animais_mortos = 1,
       utiliza_desclassificacao_banda = 0, funcao = 'Ctrl+Shift+F12';

-- An approved order's lot that is still in the pens, no weighing yet. Its planned heads are its
-- order's items' heads (28), the count the lots tab shows and the weighing generation proposes
-- and checks.
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
                                  quantidade_prevista)
SELECT nextval('korva_pec.sq_lote_abate'), o.id_ordem_compra_gado, 1, 2, o.data_abate,
       (SELECT sum(i.quantidade) FROM korva_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado)
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado) FROM korva_pec.ordem_compra_gado
                                  WHERE situacao = 'AP' AND codigo_empresa = 1)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                    WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado);

-- A slaughtered lot: 40 carcasses weighed at the plant (two typified dead in transport), one
-- slaughter record each, received in two pens with the two dead animals.
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
                                  data_inicio, quantidade_prevista)
SELECT 9001, o.id_ordem_compra_gado, 2, 3, o.data_abate, o.data_abate + interval '7 hours', 40
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = (SELECT max(id_ordem_compra_gado) FROM korva_pec.ordem_compra_gado
                                  WHERE situacao = 'AP' AND codigo_empresa = 1);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
                                       id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                                       id_classificacao_pesagem, id_qualidade_carcaca,
                                       id_tipificacao_gado, origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), 9001, 1, 1, 2 * g - 1, 2 * g,
       128 + (g * 37) % 25 + 0.5 * (g % 2), 128 + (g * 37) % 25 + 0.5 * (g % 2) + 0.5,
       (SELECT c.id_classificacao_pesagem FROM korva_pec.classificacao_pesagem c
         WHERE c.codigo_empresa = 1 AND c.id_especie_gado = 1 AND c.ativo = 1
           AND 2 * (128 + (g * 37) % 25 + 0.5 * (g % 2)) + 0.5 BETWEEN c.peso_inicial AND c.peso_final
         ORDER BY c.id_classificacao_pesagem LIMIT 1),
       24, CASE WHEN g > 38 THEN 60 ELSE 54 END, 'B', 0
  FROM generate_series(1, 40) g
 WHERE EXISTS (SELECT 1 FROM korva_pec.lote_abate WHERE id_lote_abate = 9001);
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro, sequencia,
                                      sequencia_abate, id_carcaca_pesagem, id_especie, id_qualidade,
                                      id_tipificacao, usuario)
SELECT nextval('korva_pec.sq_registro_abate'), c.id_lote_abate, LOCALTIMESTAMP(0), c.carcaca2 / 2,
       c.carcaca2 / 2, c.id_carcaca_pesagem, c.id_especie_gado, c.id_qualidade_carcaca,
       c.id_tipificacao_gado, 'BALANCA'
  FROM korva_pec.carcaca_pesagem c
 WHERE c.id_lote_abate = 9001;
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral, quantidade,
                                         quantidade_morto)
SELECT nextval('korva_pec.sq_lote_abate_curral'), 9001, p.curral, p.vivos, p.mortos
  FROM (VALUES ('C-12', 20, 2), ('C-13', 18, 0)) AS p(curral, vivos, mortos)
 WHERE EXISTS (SELECT 1 FROM korva_pec.lote_abate WHERE id_lote_abate = 9001);

-- The slaughtered lot's cattle were received at the plant, so the lots tab lists it.
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,
    data_recebimento, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal,
    quantidade, numero_recebimento, procedencia)
SELECT nextval('korva_pec.sq_recebimento_gado'), o.id_ordem_compra_gado, 1,
       l.data - interval '12 hours', o.id_propriedade_rural, o.id_entidade_proprietario, 1, 40,
       95000 + o.id_ordem_compra_gado, 'Demonstração'
  FROM korva_pec.lote_abate l
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE l.id_lote_abate = 9001
   AND NOT EXISTS (SELECT 1 FROM korva_pec.recebimento_gado r
                    WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado);
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,
    id_especie_gado, quantidade)
SELECT nextval('korva_pec.sq_item_recebimento_gado'), r.id_recebimento_gado, 1, 40
  FROM korva_pec.recebimento_gado r
 WHERE r.numero_recebimento = 95000 + (SELECT id_ordem_compra_gado FROM korva_pec.lote_abate
                                        WHERE id_lote_abate = 9001);
