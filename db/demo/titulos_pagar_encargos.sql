-- Payable titles that show the net value, the currencies, the document checks and the
-- instalments: one due on the last Saturday with fine, daily interest, a discount up to its date
-- and a rebate; one in dollars at today's rate; the buyer's local billing company; an entry
-- invoice with two due dates of which one is in a title; a blocked supplier.

UPDATE korva_fin.indice SET cifra_moeda = 'US$' WHERE codigo_indice = 2 AND cifra_moeda IS NULL;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa,
                                  situacao, bloqueado)
VALUES (8004, 'Agropecuária Bloqueada Ltda', 'Bloqueada', '66.777.888/0001-40', 'J', 'A', 1);

-- The buyer enters the invoice titles of the head office from the branch.
INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)
VALUES (1, 'COMPRADOR', 2);

-- Last Saturday before today, the day the first title fell due.
CREATE TEMPORARY TABLE sabado AS
SELECT CAST(current_date AS timestamp)
       - CASE WHEN CAST(extract(dow FROM current_date) AS integer) = 6 THEN 7
              ELSE CAST(extract(dow FROM current_date) AS integer) + 1 END * interval '1 day' AS dia;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa,
    juros_multa, mora_diaria, juros_mora, valor_juros, desconto, tipo_desconto, data_desconto,
    desconto_diario, abatimento, despesas, taxa_boleto, usuario_criacao, codigo_usuario,
    situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), 1, 1, 'D', 4, 'FR-1203', '.', 8001,
       s.dia - interval '20 days', s.dia, s.dia, 3500.00, 1, 70.00, 2, 3.50, 0.1, 0, 50.00, 'V',
       s.dia - interval '3 days', 0, 100.00, 0, 2.90, 'COMPRADOR', 0, 'N',
       'Frete vencido no sábado: multa, mora, desconto até três dias antes e abatimento.'
  FROM sabado s;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
    usuario_criacao, codigo_usuario, situacao_aprovacao, observacao)
VALUES (nextval('korva_fin.sq_titulo_pagar'), 1, 1, 'D', 5, 'IMP-2026-12', '.', 8002,
        CAST(current_date AS timestamp), CAST(current_date AS timestamp) + interval '45 days',
        CAST(current_date AS timestamp) + interval '45 days', 1200.00, 2, 'COMPRADOR', 0, 'N',
        'Suplemento importado, em dólares à cotação do dia.');

-- An entry invoice of the first cattle owner: 5 000 in two due dates, the first in a title.
INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
                                    data_emissao, id_entidade_fornecedor, valor_total, origem)
SELECT nextval('korva_mat.sq_nota_entrada'), 1, 18077, '1', CAST(current_date AS timestamp),
       f.id_entidade, 5000.00, 'M'
  FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = 7001;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
    sequencial_nota_entrada, usuario_criacao, codigo_usuario, situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), 1, 2, 'M', 4, 'NF18077-1', '.', 7001,
       n.data_emissao, n.data_emissao + interval '30 days', n.data_emissao + interval '30 days',
       2000.00, 1, n.id_nota_entrada, 'COMPRADOR', 0, 'N',
       'Primeira parcela da nota 18077; a segunda sai em "Gerar Parcelas".'
  FROM korva_mat.nota_entrada n WHERE n.numero_nota = 18077;
INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_nota_entrada,
                                        sequencial_titulo_pagar, data_vencimento, valor, valor_pago)
SELECT nextval('korva_mat.sq_vencimentos_nota'), n.id_nota_entrada, t.sequencial_titulo_pagar,
       v.dia, v.valor, 0
  FROM korva_mat.nota_entrada n
  JOIN korva_fin.titulo_pagar t ON t.sequencial_nota_entrada = n.id_nota_entrada
 CROSS JOIN (VALUES (current_date + 30, 2000.00), (current_date + 60, 3000.00)) AS v(dia, valor)
 WHERE n.numero_nota = 18077;
UPDATE korva_mat.vencimentos_nota SET sequencial_titulo_pagar = NULL WHERE valor = 3000.00;

DROP TABLE sabado;
