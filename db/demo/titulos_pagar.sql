-- Payable titles of the demo: the species users may use, the finance parameters of the two
-- companies, a supplier for every cattle owner with an advance, commitments with their ledger
-- accounts, the dollar's rates, and titles of every origin and approval state (one in dollars
-- under an exchange contract).

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao,
                                      obrigatorio_rateio_custo_pagar) VALUES
    (4, 'DUP', 'DUPLICATA', 0), (5, 'TIT', 'TÍTULO', 0), (6, 'ADT', 'ADIANTAMENTO', 1);
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
    (4, 'COMPRADOR'), (5, 'COMPRADOR'), (6, 'COMPRADOR'),
    (4, 'FINANCEIRO'), (5, 'FINANCEIRO'), (6, 'FINANCEIRO'), (1, 'FINANCEIRO');

UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2,
                              conta_moeda_internacional = 0, aprovacao_pagamento = 1,
                              plano_contas_unificado = 0, utiliza_academico = 0,
                              mascara_cnpj = '99.999.999/9999-99;0;_',
                              mascara_cpf = '999.999.999-99;0;_';
UPDATE korva_fis.empresa SET codigo_indice = 1;
UPDATE korva_fin.parametros
   SET altera_titulo_pagar = CASE codigo_empresa WHEN 1 THEN 1 ELSE 0 END,
       codigo_empresa_local_tit_pagar = codigo_empresa,
       dias_vencimento_futuro_pagar = 90;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, date_trunc('day', LOCALTIMESTAMP(0)) - d * interval '1 day', 5.40 + d / 100.0
  FROM generate_series(0, 10) AS d;

-- The buyer sees the titles the finance team created for the orders.
UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1, alterar_distribuicao = 1,
                                permite_excluir_distrib_fin = 1
 WHERE codigo_funcionario = 501;

-- Suppliers: every cattle owner of an order is one (the advances' title pays the owner).
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia,
                                  cgc, tipo_pessoa, situacao, codigo_banco, codigo_agencia,
                                  digito_agencia, conta_corrente_fornecedor,
                                  digito_conta_corrente, tipo_conta)
SELECT 7000 + row_number() OVER (ORDER BY e.id_entidade), e.id_entidade, e.nome, NULL, e.cpf_cnpj,
       e.tipo_entidade, 'A', 1, 1234, '0', 56789, '1', '1'
  FROM korva_ven.entidade e
 WHERE EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                WHERE o.id_entidade_proprietario = e.id_entidade);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa,
                                  situacao)
VALUES (8001, 'Transportadora Boi Gordo Ltda', 'Boi Gordo', '33.444.555/0001-81', 'J', 'A'),
       (8002, 'Comercial de Sal Mineral Cerrado Ltda', 'Sal Cerrado', '44.555.666/0001-81', 'J', 'A'),
       (8003, 'Cerealista Antiga Ltda', NULL, '55.666.777/0001-81', 'J', 'I');

-- The advances of the demo order are paid as duplicates.
UPDATE korva_pec.adiantamento_compra_gado SET sequencial_especie_titulo = 4
 WHERE sequencial_especie_titulo IS NULL;

-- Commitments of expenses and their ledger accounts at the head office.
INSERT INTO korva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES
    (1, 'Despesas Operacionais', 'D'), (2, 'Compras de Matéria Prima', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES
    (2101001, 'Compra de gado à vista', 2), (2101003, 'Compra de gado a prazo', 2),
    (3102005, 'Fretes de animais', 1), (3104002, 'Sal mineral e suplementos', 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
    (10, 'Compras de Gado'), (20, 'Currais e Recepção');
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
                                      possui_centro_custo) VALUES
    (1, 1, 2101001, 'Fornecedores de gado à vista', 1), (2, 1, 2101003, 'Fornecedores de gado a prazo', 1),
    (3, 1, 3102005, 'Fretes', 1), (4, 1, 3104002, 'Insumos', 1);
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e.codigo_empenho, c.codigo_empresa, o.codigo_objeto_custo
  FROM korva_ger.empenho e CROSS JOIN (VALUES (1), (2)) c(codigo_empresa)
 CROSS JOIN korva_ger.objeto_custo o;
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT codigo_objeto_custo, 501 FROM korva_ger.objeto_custo;

-- Contracts (occurrence types: titulos_pagar_custo_ocorrencias.sql).
INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES
    (1, 'Fornecimento', 'FO'), (2, 'Câmbio', 'CG');
INSERT INTO korva_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor) VALUES
    (1, 'Fornecimento de sal mineral 2026', 1, 8002),
    (2, 'Importação de brincos de rastreabilidade', 2, NULL);

-- Titles: (key, origin, approval, supplier, species, number, days to due, value, currency,
-- creator, company).
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa,
    juros_multa, mora_diaria, juros_mora, valor_juros, desconto, tipo_desconto, desconto_diario,
    abatimento, despesas, modalidade_pagamento, id_contrato, usuario_criacao, codigo_usuario,
    situacao_aprovacao, observacao)
SELECT nextval('korva_fin.sq_titulo_pagar'), t.empresa, t.empresa, t.origem, t.especie, t.numero, '.',
       t.fornecedor, date_trunc('day', LOCALTIMESTAMP(0)) - 5 * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       t.valor, t.indice, 0, 2, 0, 0.033, 0, 0, 'P', 0, 0, 0, '00', t.contrato, t.criador, 0,
       t.aprovacao, t.observacao
  FROM (VALUES
    ('M', 'N', 8002, 4, 'NF-58231', 12, 4380.00, 1, NULL, 'FINANCEIRO', 1, 'Sal mineral, lote de dezembro.'),
    ('T', 'V', 8002, 5, 'CT-0001/12', 20, 12500.00, 1, 1, 'FINANCEIRO', 1, 'Parcela 12 do contrato de sal mineral.'),
    ('D', 'A', 8001, 4, 'FR-1187', 3, 2750.00, 1, NULL, 'COMPRADOR', 1, 'Frete de 42 cabeças da Fazenda Boa Esperança.'),
    ('D', 'N', 8001, 4, 'FR-1192', 9, 1980.00, 1, NULL, 'COMPRADOR', 2, NULL),
    ('P', 'N', 8002, 5, 'PREV-01/2027', 35, 6000.00, 1, NULL, 'FINANCEIRO', 1, 'Previsão de compra de sal.'),
    ('P', 'V', 8002, 5, 'PREV-02/2027', 65, 6000.00, 1, NULL, 'FINANCEIRO', 1, NULL),
    ('O', 'N', 8001, 5, 'CONV-0007', 15, 800.00, 1, NULL, 'FINANCEIRO', 1, 'Título convertido.'),
    ('L', 'N', 8001, 5, 'FOLHA-12/2026', 5, 1320.00, 1, NULL, 'FINANCEIRO', 1, NULL),
    ('D', 'R', 8003, 4, 'NF-9001', 7, 510.00, 1, NULL, 'FINANCEIRO', 1, 'Recusado: fornecedor inativo.'),
    ('T', 'N', 8002, 5, 'INV-2026-88', 30, 3200.00, 2, 2, 'FINANCEIRO', 1, 'Brincos importados, em dólares.')
  ) AS t(origem, aprovacao, fornecedor, especie, numero, dias, valor, indice, contrato, criador,
         empresa, observacao);

-- The dollar title's exchange contract, the approvals and visas, modalities and cost lines.
INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, numero_contrato,
                                       valor_cambio)
SELECT 1, sequencial_titulo_pagar, 'CC-2026/4471', 5.35 FROM korva_fin.titulo_pagar
 WHERE numero_titulo = 'INV-2026-88';
INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
SELECT sequencial_titulo_pagar, situacao_aprovacao, 'FINANCEIRO',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day' + interval '9 hours'
  FROM korva_fin.titulo_pagar WHERE situacao_aprovacao IN ('A', 'V', 'R');
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
                                               valor, modalidade_pagamento, descricao_modalidade,
                                               codigo_banco_modalidade)
SELECT nextval('korva_fin.sq_titulo_pagar_modalidade'), sequencial_titulo_pagar, m.valor, m.codigo,
       m.descricao, 1
  FROM korva_fin.titulo_pagar
 CROSS JOIN (VALUES (2000.00, '41', 'TED OUTRA TITULARIDADE'), (2380.00, '31', 'PAGAMENTO DE TÍTULOS'))
       AS m(valor, codigo, descricao)
 WHERE numero_titulo = 'NF-58231';
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                                          codigo_empenho, codigo_objeto_custo, valor)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), sequencial_titulo_pagar,
       CASE WHEN codigo_fornecedor = 8001 THEN 3102005 ELSE 3104002 END, 20, valor
  FROM korva_fin.titulo_pagar WHERE origem IN ('M', 'D', 'T') AND codigo_indice = 1;
