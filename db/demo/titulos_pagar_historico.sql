-- What the payable titles' history and linked documents show: on the freight title FR-1187 a
-- payment, a payment reversed, a return-invoice deduction and an invoice payment awaiting the
-- workflow; the salt invoice of NF-58231 with its attachments and purchase orders; a
-- conversion of CONV-0007 into FR-1192; an advance of 1000,00 compensated by 300,00 and 200,00.

-- The freight title's payments.
INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, codigo_banco, agencia, conta_corrente,
    codigo_especie, documento, situacao, usuario, data_criacao, data_movimento) VALUES
    (9001, 1, '3325', '104455', 'TED', '771201', 'C', 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days' + interval '10 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days'),
    (9002, 1, '3325', '104455', 'TED', '771202', NULL, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days' + interval '10 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days'),
    (9003, 1, '3325', '104455', 'EST', '771203', NULL, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '15 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    id_movimento_bancario, data_pagamento, valor_pago, moeda_pagamento, codigo_tipo_baixa, valor_bruto,
    acrescimo1, desconto1, observacao)
SELECT 9001, sequencial_titulo_pagar, 9001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days',
       1000.00, 1, 'PG', 1000.00, 0, 0, 'Primeira parcela do frete'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';
INSERT INTO korva_fin.estorno_pagamento VALUES
    (9001, 9002, 9003, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'FINANCEIRO',
     date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '15 hours');
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,
    codigo_tipo_baixa, valor_bruto, valor_pago, moeda_pagamento, observacao)
SELECT 9001, sequencial_titulo_pagar, 'PG', 500.00, 500.00, 1, 'Pago em duplicidade'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';
INSERT INTO korva_mat.nota_devolucao VALUES (9001, 555);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data,
    codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, data_criacao, observacao)
SELECT 9001, sequencial_titulo_pagar, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'DV',
       200.00, 200.00, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day' + interval '9 hours',
       'Devolução de 2 cabeças'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';
INSERT INTO korva_mat.nota_devolucao_abatimento VALUES (9001, 9001);
INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao,
    data, codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, data_criacao)
SELECT 9001, sequencial_titulo_pagar, 'P', date_trunc('day', LOCALTIMESTAMP(0)), 'FT', 100.00, 100.00,
       'COMPRADOR', date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';

-- The salt invoice behind NF-58231, its attachments and purchase orders.
INSERT INTO korva_mat.categoria_nota_entrada VALUES (3, 'Insumos pecuários');
INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie, especie,
    data_emissao, data_entrada, id_entidade_fornecedor, valor_total, sequencial_categoria_entrada)
SELECT 9001, 1, 58231, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', f.id_entidade, 4380.00, 3
  FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = 8002;
UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 9001 WHERE numero_titulo = 'NF-58231';
INSERT INTO korva_mat.nota_entrada_anexos VALUES
    (9001, 9001, 'XML da NF-e 58231', 'NFe58231.xml',
     convert_to('<?xml version="1.0" encoding="UTF-8"?><nfeProc><NFe><infNFe><ide><nNF>58231</nNF></ide></infNFe></NFe></nfeProc>', 'UTF8')),
    (9002, 9001, 'Romaneio de entrega', 'romaneio-58231.txt',
     convert_to('Entrega de 146 sacos de sal mineral, conferidos na portaria.', 'UTF8'));
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,
    nome_arquivo, arquivo)
SELECT nextval('korva_fin.sq_titulo_pagar_anexos'), sequencial_titulo_pagar, 'Boleto do fornecedor',
       'boleto-58231.txt', convert_to('Linha digitável: 23790.12345 60000.000003 00000.000000 1 00000000438000', 'UTF8')
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'NF-58231';
INSERT INTO korva_mat.ordem_compra_entregue VALUES (9001, 4471), (9001, 4480);

-- CONV-0007 converted into FR-1192.
INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, data, usuario, codigo_empresa)
VALUES (9001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 'FINANCEIRO', 1);
INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem,
    sequencial_titulo_destino, valor)
SELECT 9001, o.sequencial_titulo_pagar, d.sequencial_titulo_pagar, 800.00
  FROM korva_fin.titulo_pagar o, korva_fin.titulo_pagar d
 WHERE o.numero_titulo = 'CONV-0007' AND d.numero_titulo = 'FR-1192';

-- An advance to the freight carrier, compensated by two freight titles.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
    codigo_usuario, situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), 1, 1, 'A', 5, 'AD-0042', '.', 8001,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days', 1000.00, 1, 'FINANCEIRO', 0, 'A',
       'Adiantamento de fretes de dezembro.';
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), sequencial_titulo_pagar, 3102005, 20, 1000.00
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-0042';
INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento,
    data_pagamento, valor)
SELECT t.sequencial_titulo_pagar, a.sequencial_titulo_pagar, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', v.valor
  FROM (VALUES ('FR-1187', 300.00), ('FR-1192', 200.00)) v(numero, valor)
  JOIN korva_fin.titulo_pagar t ON t.numero_titulo = v.numero
  JOIN korva_fin.titulo_pagar a ON a.numero_titulo = 'AD-0042';
