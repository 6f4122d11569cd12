-- Payable titles that show the net value, the currencies, the document checks and the
-- instalments. The title of the ICMS advance of the order with advances (opened by "Título" on
-- its advances tab) is the first instalment of an entry invoice of the cattle owner: due on the
-- last Saturday with fine, daily interest, a discount up to three days before and a rebate, the
-- invoice's second due date not in a title yet ("G&erar Parcelas" makes it with the rest of the
-- invoice). Also: a title in dollars at today's rate, the buyer's local billing company for the
-- head office's invoice titles, a blocked supplier.

UPDATE korva_fin.indice SET cifra_moeda = 'US$' WHERE codigo_indice = 2 AND cifra_moeda IS NULL;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa,
                                  situacao, bloqueado)
VALUES (8004, 'Agropecuária Bloqueada Ltda', 'Bloqueada', '66.777.888/0001-81', 'J', 'A', 1);

-- The buyer enters the invoice titles of the head office from the branch.
INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)
VALUES (1, 'COMPRADOR', 2);

-- The order with advances, its owner as a supplier, and the last Saturday before today.
CREATE TEMPORARY TABLE demo_encargos AS
SELECT o.id_ordem_compra_gado, f.codigo_fornecedor, f.id_entidade,
       CAST(current_date AS timestamp)
       - CASE WHEN CAST(extract(dow FROM current_date) AS integer) = 6 THEN 7
              ELSE CAST(extract(dow FROM current_date) AS integer) + 1 END * interval '1 day' AS sabado
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_mat.fornecedor f ON f.id_entidade = o.id_entidade_proprietario
 WHERE o.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado)
                                   FROM korva_pec.adiantamento_compra_gado)
 ORDER BY f.codigo_fornecedor
 LIMIT 1;

-- The owner's entry invoice: 4 700.75 in two due dates, the first one in a title.
INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
                                    data_emissao, id_entidade_fornecedor, valor_total, origem)
SELECT nextval('korva_mat.sq_nota_entrada'), 1, 18077, '1', d.sabado - interval '30 days',
       d.id_entidade, 4700.75, 'M'
  FROM demo_encargos d;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa,
    juros_multa, mora_diaria, juros_mora, valor_juros, desconto, tipo_desconto, data_desconto,
    desconto_diario, abatimento, despesas, taxa_boleto, sequencial_nota_entrada, usuario_criacao,
    codigo_usuario, situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), 1, 2, 'M', 4, 'NF18077-1', '.', d.codigo_fornecedor,
       n.data_emissao, d.sabado, d.sabado, 2350.75, 1, 47.02, 2, 2.35, 0.1, 0, 30.00, 'V',
       d.sabado - interval '3 days', 0, 50.00, 0, 2.90, n.id_nota_entrada, 'COMPRADOR', 0, 'N',
       'Primeira parcela da nota 18077, vencida no sábado; a segunda sai em "Gerar Parcelas".'
  FROM demo_encargos d
  JOIN korva_mat.nota_entrada n ON n.numero_nota = 18077;

INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_nota_entrada,
                                        sequencial_titulo_pagar, data_vencimento, valor, valor_pago)
SELECT nextval('korva_mat.sq_vencimentos_nota'), n.id_nota_entrada,
       CASE WHEN v.parcela = 1 THEN t.sequencial_titulo_pagar END,
       d.sabado + v.dias * interval '1 day', v.valor, 0
  FROM korva_mat.nota_entrada n
  JOIN korva_fin.titulo_pagar t ON t.sequencial_nota_entrada = n.id_nota_entrada
 CROSS JOIN demo_encargos d
 CROSS JOIN (VALUES (1, 0, 2350.75), (2, 30, 2350.00)) AS v(parcela, dias, valor)
 WHERE n.numero_nota = 18077;

INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                                          codigo_empenho, codigo_objeto_custo, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), t.sequencial_titulo_pagar, c.empenho, 10, c.valor
  FROM korva_fin.titulo_pagar t
 CROSS JOIN (VALUES (2101003, 2000.00), (3102005, 350.75)) AS c(empenho, valor)
 WHERE t.numero_titulo = 'NF18077-1';

-- Its rebate is the occurrence that granted it (a save keeps the rebate equal to them), loaded
-- as stored: the recording rules are the users'.
SET session_replication_role = replica;
INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,
                                            id_ocorrencia_pagar, data, complemento, usuario)
SELECT nextval('korva_fin.sq_historico_ocorrencia'),
       t.sequencial_titulo_pagar, 1, t.data_emissao + interval '2 days', '50', 'FINANCEIRO'
  FROM korva_fin.titulo_pagar t WHERE t.numero_titulo = 'NF18077-1';
RESET session_replication_role;

-- The order's third advance, a second ICMS advance to the same payee, is paid by that title.
INSERT INTO korva_pec.adiantamento_compra_gado (
    id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido,
    cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia,
    conta_corrente, digito_conta_corrente, tipo_conta, deduz_acerto_final, codigo_empresa_local,
    sequencial_titulo_pagar, codigo_empenho, sequencial_especie_titulo)
SELECT nextval('korva_pec.sq_adiantamento_compra_gado'), a.id_ordem_compra_gado, a.data_pagamento,
       t.valor, a.tipo, a.favorecido, a.cnpj_cpf_favorecido, a.tipo_pessoa_favorecido,
       a.codigo_banco, a.agencia, a.digito_agencia, a.conta_corrente, a.digito_conta_corrente,
       a.tipo_conta, a.deduz_acerto_final, a.codigo_empresa_local, t.sequencial_titulo_pagar,
       a.codigo_empenho, a.sequencial_especie_titulo
  FROM korva_pec.adiantamento_compra_gado a
  JOIN demo_encargos d ON d.id_ordem_compra_gado = a.id_ordem_compra_gado
 CROSS JOIN korva_fin.titulo_pagar t
 WHERE t.numero_titulo = 'NF18077-1' AND a.tipo = 'ICMS COMPRA'
 ORDER BY a.id_adiantamento_compra_gado
 LIMIT 1;

-- A supplement bought in dollars, converted at today's rate.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
    usuario_criacao, codigo_usuario, situacao_aprovacao, observacao)
VALUES (nextval('korva_fin.sq_titulo_pagar'), 1, 1, 'D', 5, 'IMP-2026-12', '.', 8002,
        CAST(current_date AS timestamp), CAST(current_date AS timestamp) + interval '45 days',
        CAST(current_date AS timestamp) + interval '45 days', 1200.00, 2, 'COMPRADOR', 0, 'N',
        'Suplemento importado, em dólares à cotação do dia.');

DROP TABLE demo_encargos;
