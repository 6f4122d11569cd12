-- Cost distribution and occurrences of the demo's payable titles: a budget group of
-- non-operating costs, the ledger accounts' cost objects for the unified chart, accounting
-- history texts, two apportionment tables, the entry invoice of the materials title with its
-- distribution (its title's lines come from it and stay locked), occurrence types with the
-- users who may record them, a few occurrences and the cancellation histories of one title.

-- Budget codes and cost objects: the buyer charges purchases, pens and administration.
INSERT INTO korva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES
    (3, 'Despesas Não Operacionais', 'I'), (4, 'Receitas de Serviços', 'R');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES
    (3201001, 'Multas e juros bancários', 3), (4101001, 'Receita de aluguel de currais', 4);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (30, 'Administração');
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e.codigo_empenho, c.codigo_empresa, o.codigo_objeto_custo
  FROM (VALUES (3201001), (4101001)) e(codigo_empenho)
 CROSS JOIN (VALUES (1), (2)) c(codigo_empresa)
 CROSS JOIN korva_ger.objeto_custo o
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e.codigo_empenho, c.codigo_empresa, 30
  FROM korva_ger.empenho e CROSS JOIN (VALUES (1), (2)) c(codigo_empresa)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
VALUES (30, 501);

-- The chart of accounts: a parent for the expense accounts, the bank charges, and the cost
-- objects each account takes (fretes and insumos: purchases and pens; bank charges:
-- administration only).
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
                                      possui_centro_custo) VALUES
    (10, 1, 3100000, 'Despesas operacionais', 0),
    (11, 1, 3201001, 'Despesas bancárias', 1);
UPDATE korva_fis.conta_contabil SET codigo_conta_contabil_pai = 10
 WHERE codigo_conta_contabil IN (3, 4);
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (3, 10), (3, 20), (4, 10), (4, 20), (11, 30);

-- Accounting history texts, shown on the cost line.
INSERT INTO korva_fis.historico (id_historico, codigo_historico, descricao) VALUES
    (1, 101, 'Pagamento de frete de animais'), (2, 102, 'Compra de sal mineral'),
    (3, 103, 'Tarifas e juros bancários'), (4, 104, 'Rateio de despesas administrativas');
INSERT INTO korva_fis.parametro_contabil (nome, valor_n)
VALUES ('p$_visualiza_historico_titulo_pagar', 1);

-- Apportionment tables.
INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES
    (1, 'Fretes: compras 70% e currais 30%'), (2, 'Insumos: compras, currais e administração');
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, percentual) VALUES
    (1, 1, 3102005, 10, 70), (2, 1, 3102005, 20, 30),
    (3, 2, 3104002, 10, 50), (4, 2, 3104002, 20, 25), (5, 2, 3104002, 30, 25);

-- The salt invoice behind the materials title: its distribution splits the cost 60/40 between
-- purchases and pens. Invoice costs are kept from the start of last year, so the title's lines
-- are the invoice's.
UPDATE korva.config_korva
   SET data_sistema_custo_ne = date_trunc('year', LOCALTIMESTAMP(0)) - interval '1 year';
WITH nota AS (
    INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
                                        data_emissao, id_entidade_fornecedor, valor_total, origem,
                                        data_entrada)
    SELECT nextval('korva_mat.sq_nota_entrada'), 1, 58231, '1',
           date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days',
           (SELECT min(id_entidade) FROM korva_ven.entidade), 4380.00, 'M',
           date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'
    RETURNING id_nota_entrada
)
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, id_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, valor)
SELECT n.id_nota_entrada * 10 + c.n, n.id_nota_entrada, 3104002, c.objeto, c.valor
  FROM nota n CROSS JOIN (VALUES (1, 10, 2628.00), (2, 20, 1752.00)) c(n, objeto, valor);
UPDATE korva_fin.titulo_pagar t
   SET sequencial_nota_entrada = (SELECT max(id_nota_entrada) FROM korva_mat.nota_entrada
                                   WHERE numero_nota = 58231)
 WHERE t.numero_titulo = 'NF-58231';
SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar(t.sequencial_nota_entrada,
                                                      t.sequencial_titulo_pagar, t.data_vencimento)
  FROM korva_fin.titulo_pagar t WHERE t.numero_titulo = 'NF-58231';
UPDATE korva_fin.custo_titulo_pagar SET id_historico = 2
 WHERE sequencial_titulo_pagar = (SELECT sequencial_titulo_pagar FROM korva_fin.titulo_pagar
                                   WHERE numero_titulo = 'NF-58231');

-- Occurrence types and who may record them: the buyer records everything but rebates.
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento,
                                        tipo_complemento, campo_modificacao, tipo_modificacao,
                                        atualiza_titulo) VALUES
    (1, 'Abatimento concedido', 1, 'N', 'A', 'A', 1),
    (2, 'Prorrogação de vencimento', 1, 'D', 'V', NULL, 1),
    (3, 'Título protestado em cartório', 1, 'C', 'U', NULL, 0),
    (4, 'Boleto reemitido pelo banco', 1, 'C', 'R', NULL, 0),
    (5, 'Aviso enviado ao fornecedor', 1, 'C', 'G', NULL, 0),
    (6, 'Pagamento retido', 1, 'V', NULL, NULL, 0),
    (7, 'Conferência de documentos', 0, NULL, NULL, NULL, 0),
    (8, 'Observação livre', 1, 'C', NULL, NULL, 0);
INSERT INTO korva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario)
SELECT o.id_ocorrencia_pagar, u.usuario
  FROM korva_fin.ocorrencia_pagar o CROSS JOIN (VALUES ('COMPRADOR'), ('FINANCEIRO')) u(usuario)
 WHERE o.id_ocorrencia_pagar <> 1 OR u.usuario = 'FINANCEIRO';
UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE codigo_funcionario = 501;

-- Occurrences the finance team recorded on the freight title (loaded as they were stored: the
-- recording rules are the users').
SET session_replication_role = replica;
INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
    sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao)
SELECT nextval('korva_fin.sq_historico_ocorrencia'), o.tipo, t.sequencial_titulo_pagar,
       date_trunc('day', LOCALTIMESTAMP(0)) - o.dias * interval '1 day', 'FINANCEIRO', o.complemento,
       o.observacao, date_trunc('day', LOCALTIMESTAMP(0)) - o.dias * interval '1 day' + interval '10 hours'
  FROM korva_fin.titulo_pagar t
 CROSS JOIN (VALUES
    (7, '.', 'Conhecimento de transporte e GTA conferidos com as 42 cabeças recebidas. '
             || 'O motorista entregou as vias assinadas na balança; a via do fornecedor segue '
             || 'anexada ao título. Divergência de uma cabeça na origem foi resolvida por telefone '
             || 'com a transportadora, que enviará carta de correção do conhecimento até sexta-feira.', 4),
    (5, '.', 'Fornecedor avisado por e-mail do pagamento na data do vencimento.', 2)
 ) AS o(tipo, complemento, observacao, dias)
 WHERE t.numero_titulo = 'FR-1187';
SET session_replication_role = origin;

-- The freight title had a settlement undone and an electronic payment cancelled at the bank.
INSERT INTO korva_fin.historico_cancelamento_liquida (id_documento, tipo, data, usuario, valor,
                                                      data_criacao)
SELECT sequencial_titulo_pagar, 'P', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
       'FINANCEIRO', 2750.00, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '15 hours'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';
INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)
VALUES (1, 9001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento,
    id_titulo_pagar_modalidade, data_pagamento, retorno, data_baixa, usuario_cancelamento,
    data_cancelamento)
SELECT sequencial_titulo_pagar, 1, NULL, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 'R',
       NULL, 'FINANCEIRO', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' + interval '16 hours'
  FROM korva_fin.titulo_pagar WHERE numero_titulo = 'FR-1187';
