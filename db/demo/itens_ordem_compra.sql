-- What the order items, payment terms and totals read: breed codes, weighing classes, states
-- with their ICMS rate on cattle, tax-table prices, a week of purchase quotas on the Araguaína
-- plant, an origination price table graded at Rondonópolis, payment methods, title species,
-- the finance minimum days and the buyer's right to change negotiated values.

UPDATE korva_pec.raca SET codigo_raca = CASE id_raca WHEN 1 THEN 'NEL' WHEN 2 THEN 'ANG' END;
INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES
    (3, 'CRU', 'CRUZAMENTO INDUSTRIAL'), (4, 'ARA', 'ARAGUAIA');
UPDATE korva_pec.item_ordem_compra_gado SET id_raca = 1 WHERE id_raca IS NULL;
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_material_recebimento,
                                    ativo)
VALUES (3, 'VACA GORDA', 'F', 5003, 1), (4, 'BEZERRO', 'M', 5004, 0);

INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, id_especie_gado,
                                             codigo_empresa)
SELECT row_number() OVER (ORDER BY e.empresa, c.especie, c.descricao), c.descricao, c.especie,
       e.empresa
  FROM (VALUES (1, 'BOI ATÉ 16@'), (1, 'BOI ACIMA DE 16@'), (2, 'NOVILHA'), (3, 'VACA'))
       AS c(especie, descricao)
 CROSS JOIN (VALUES (1), (2)) AS e(empresa);

INSERT INTO korva_mat.estado (uf, nome, aliquota_icms_gado) VALUES
    ('TO', 'Tocantins', 12), ('MT', 'Mato Grosso', 7), ('GO', 'Goiás', 12);

-- Mato Grosso charges 40 % of the ICMS rate on the tax-table value.
INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor, desconto_icms) VALUES
    ('TO', 1, 4850.00, 0), ('TO', 2, 3320.00, 0), ('TO', 3, 3010.00, 0),
    ('MT', 1, 4720.00, 40), ('MT', 2, 3190.00, 40), ('MT', 3, 2950.00, 40)
ON CONFLICT (uf, id_especie_gado) DO UPDATE SET desconto_icms = EXCLUDED.desconto_icms;

-- Araguaína checks prices against the day's quota; Rondonópolis grades them against its
-- origination table.
UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'L'
 WHERE codigo_empresa = 1;
UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2 WHERE codigo_empresa = 2;

INSERT INTO korva_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data, usuario)
SELECT nextval('korva_pec.sq_cota_compra_gado'), 1,
       date_trunc('day', LOCALTIMESTAMP(0)) + d * interval '1 day', 'COMPRADOR'
  FROM generate_series(-14, 14) AS d;
INSERT INTO korva_pec.item_cota_compra_gado (id_item_cota_compra_gado, id_cota_compra_gado,
                                             id_especie_gado, uf, preco_avista, preco_aprazo)
SELECT nextval('korva_pec.sq_item_cota_compra_gado'), c.id_cota_compra_gado, p.especie, 'TO',
       p.avista, p.aprazo
  FROM korva_pec.cota_compra_gado c
 CROSS JOIN (VALUES (1, 305.00, 310.00), (2, 290.00, 295.00), (3, 270.00, 275.00))
       AS p(especie, avista, aprazo);

INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao,
                                        vigencia_inicial, vigencia_final)
VALUES (nextval('korva_pec.sq_preco_originacao'), 2, 'Originação Sul de Mato Grosso',
        date_trunc('month', LOCALTIMESTAMP(0)) - interval '1 month',
        date_trunc('month', LOCALTIMESTAMP(0)) + interval '2 months');
INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao,
                                             id_especie_gado, valor_arroba, valor_base,
                                             valor_margem_negociacao)
SELECT nextval('korva_pec.sq_preco_originacao_item'), t.id_preco_originacao, p.especie,
       p.base, p.base, p.margem
  FROM korva_pec.preco_originacao t
 CROSS JOIN (VALUES (1, 300.00, 6.50), (2, 285.00, 5.00), (3, 265.00, 5.00))
       AS p(especie, base, margem)
 WHERE t.codigo_empresa = 2;
UPDATE korva_pec.ordem_compra_gado o SET id_preco_originacao = t.id_preco_originacao
  FROM korva_pec.preco_originacao t
 WHERE t.codigo_empresa = 2 AND o.codigo_empresa = 2;
UPDATE korva_pec.item_ordem_compra_gado i
   SET situacao = CASE WHEN i.valor_arroba <= p.valor_base THEN 'PO'
                       WHEN i.valor_arroba <= p.valor_base + p.valor_margem_negociacao THEN 'DM'
                       ELSE 'AM' END
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.preco_originacao_item p ON p.id_preco_originacao = o.id_preco_originacao
 WHERE o.id_ordem_compra_gado = i.id_ordem_compra_gado AND p.id_especie_gado = i.id_especie_gado;

INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
    (1, 'À VISTA NO ABATE', 0, 'VI'),
    (2, '30 DIAS APÓS O ABATE', 30, 'PR'),
    (3, '15 DIAS APÓS O ABATE', 15, 'PR'),
    (4, '45 DIAS APÓS O ABATE', 45, 'PR');
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DP', 'DUPLICATA'), (2, 'NP', 'NOTA PROMISSÓRIA'), (3, 'RC', 'RECIBO');

-- Terms are committed on the cattle-purchase accounts; at the Araguaína plant a term on the
-- term account needs a method of at least 10 days.
UPDATE korva.config_korva SET empenho_a_prazo = 2101003, empenho_a_vista = 2101001;
INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, dias_minimo_vencimento) VALUES
    (nextval('korva_fin.sq_parametros'), 1, 0), (nextval('korva_fin.sq_parametros'), 2, 0);
INSERT INTO korva_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)
SELECT id_parametro, 2101003, 10 FROM korva_fin.parametros WHERE codigo_empresa = 1;

UPDATE korva_pec.propriedade_rural SET aliquota_funrural = 1.5;
UPDATE korva_pec.parametros SET funrural_pessoa_fisica = 1.5, funrural_pessoa_juridica = 2.05,
                                descricao_funrural = 'Funrural', imprime_inss = 1;

UPDATE korva_rh.funcionario SET username = COALESCE(username, 'COMPRADOR'),
                                alterar_valor_negociado = 1
 WHERE codigo_funcionario = 501;
