-- What the payable titles' history and linked documents show. The second advance of the demo
-- order (2 350,75, the owner's) already has its title AD-47/2, so "Modifica Título" opens it:
-- a payment, a payment reversed, a return-invoice deduction, an invoice payment awaiting the
-- workflow, attached files, and the owner's cattle invoice that compensates 1 350,75 of it.
-- Besides: the salt invoice of NF-58231 with its attachments and purchase orders, a conversion
-- of CONV-0007 into FR-1192 and a carrier's advance compensated by two freight titles.

-- The advance's title, linked to the advance.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
    codigo_usuario, situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), o.codigo_empresa, o.codigo_empresa, 'A', 6, 'AD-47/2', '.',
       f.codigo_fornecedor, date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
       a.valor, 1, 'FINANCEIRO', 0, 'A', 'Adiantamento da ordem 47.'
  FROM korva_pec.adiantamento_compra_gado a
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
  JOIN korva_mat.fornecedor f ON f.id_entidade = o.id_entidade_proprietario
 WHERE a.id_adiantamento_compra_gado = 2;
UPDATE korva_pec.adiantamento_compra_gado
   SET sequencial_titulo_pagar = (SELECT sequencial_titulo_pagar FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2')
 WHERE id_adiantamento_compra_gado = 2;
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), sequencial_titulo_pagar, 2101003, 20, valor
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';


-- The advance title's payments.
INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, codigo_banco, agencia, conta_corrente,
    codigo_especie, documento, situacao, usuario, data_criacao, data_movimento) VALUES
    (9001, 1, '3325', '104455', 'TED', '771201', 'C', 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days' + interval '10 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days'),
    (9002, 1, '3325', '104455', 'TED', '771202', NULL, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days' + interval '10 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days'),
    (9003, 1, '3325', '104455', 'EST', '771203', NULL, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '15 hours', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    id_movimento_bancario, data_pagamento, valor_pago, moeda_pagamento, codigo_tipo_baixa, valor_bruto,
    acrescimo1, desconto1, observacao)
SELECT 9001, sequencial_titulo_pagar, 9001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days',
       1000.00, 1, 'PG', 1000.00, 0, 0, 'Primeira parte do adiantamento'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';
INSERT INTO korva_fin.estorno_pagamento VALUES
    (9001, 9002, 9003, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'FINANCEIRO',
     date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '15 hours');
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,
    codigo_tipo_baixa, valor_bruto, valor_pago, moeda_pagamento, observacao)
SELECT 9001, sequencial_titulo_pagar, 'PG', 500.00, 500.00, 1, 'Pago em duplicidade'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';
INSERT INTO korva_mat.nota_devolucao VALUES (9001, 555);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data,
    codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, data_criacao, observacao)
SELECT 9001, sequencial_titulo_pagar, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'DV',
       200.00, 200.00, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day' + interval '9 hours',
       'Devolução de 2 cabeças'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';
INSERT INTO korva_mat.nota_devolucao_abatimento VALUES (9001, 9001);
INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao,
    data, codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, data_criacao)
SELECT 9001, sequencial_titulo_pagar, 'P', date_trunc('day', LOCALTIMESTAMP(0)), 'FT', 100.00, 100.00,
       'COMPRADOR', date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';

-- The salt invoice behind NF-58231, its attachments and purchase orders; the salt company is
-- an entity of the suite as every invoice issuer is.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa)
VALUES (nextval('korva_ven.sq_entidade'), 4001, 'Comercial de Sal Mineral Cerrado Ltda', 'J',
        '44.555.666/0001-81', 1);
UPDATE korva_mat.fornecedor SET id_entidade = (SELECT id_entidade FROM korva_ven.entidade WHERE codigo_entidade = 4001)
 WHERE codigo_fornecedor = 8002 AND id_entidade IS NULL;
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

-- The owner's cattle invoice: it compensates 1 350,75 of the advance; its attachments, and the
-- advance title's own files.
INSERT INTO korva_mat.categoria_nota_entrada VALUES (1, 'Compra de gado');
INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie, especie,
    data_emissao, data_entrada, id_entidade_fornecedor, valor_total, sequencial_categoria_entrada)
SELECT 9002, o.codigo_empresa, 31877, '2', 'NFP', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', o.id_entidade_proprietario, 48600.00, 1
  FROM korva_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 47;
INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_nota_entrada, sequencial_titulo_pagar,
        data_vencimento, valor, valor_pago)
SELECT 9001, 9002, sequencial_titulo_pagar, data_vencimento, valor, 1350.75
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'AD-47/2';
INSERT INTO korva_mat.nota_entrada_anexos VALUES
    (9003, 9002, 'Nota fiscal de produtor 31877', 'NFP-31877.xml',
     convert_to('<?xml version="1.0" encoding="UTF-8"?><nfeProc><NFe><infNFe><ide><nNF>31877</nNF><mod>04</mod></ide></infNFe></NFe></nfeProc>', 'UTF8')),
    (9004, 9002, 'GTA do embarque', 'GTA-31877.txt',
     convert_to('GTA 31877: 42 bovinos machos, origem Fazenda Boa Esperança.', 'UTF8'));
INSERT INTO korva_mat.ordem_compra_entregue VALUES (9002, 47);
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,
    nome_arquivo, arquivo)
SELECT nextval('korva_fin.sq_titulo_pagar_anexos'), t.sequencial_titulo_pagar, a.descricao, a.nome, convert_to(a.texto, 'UTF8')
  FROM korva_fin.titulo_pagar t
 CROSS JOIN (VALUES ('Recibo do adiantamento assinado', 'recibo-adiantamento.txt',
                     'Recebi de Frigorífico Serra Azul Ltda a importância de R$ 2.350,75 como adiantamento da ordem 47.'),
                    ('Comprovante da TED', 'ted-771201.txt', 'TED 771201 - Banco do Brasil 3325 / 104455 - R$ 1.000,00'))
       AS a(descricao, nome, texto)
 WHERE t.numero_titulo = 'AD-47/2';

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
