-- Payment modalities: the banks that take electronic-payment remittances (Bradesco on its
-- CNAB 240 layout; the Caixa does not take them), the GPS payment codes, the PIX key of the
-- demo order's owner, the payee data of the first title's modalities and the title of the
-- demo order's ICMS advance, paid by two modalities.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (41, 'Banco do Estado do Rio Grande do Sul S.A.'), (356, 'Banco Real S.A.'),
    (399, 'HSBC Bank Brasil S.A.'), (409, 'Unibanco S.A.'), (422, 'Banco Safra S.A.'),
    (637, 'Banco Sofisa S.A.'), (745, 'Banco Citibank S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE korva_fin.banco SET remessa_pagamento_eletronico = 'S', leiaute_pagfor = 'CNAB 240'
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756);

INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
    (1, 2100, 'Empresas em Geral - CNPJ'),
    (2, 2003, 'Empresas Optantes pelo SIMPLES - CNPJ'),
    (3, 2607, 'Recolhimento sobre Comercialização de Produto Rural - CNPJ'),
    (4, 2631, 'Contribuição Retida sobre a NF/Fatura da Empresa Prestadora de Serviço - CNPJ'),
    (5, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP');

-- The owner of the demo order (first pending order of line 1) has a PIX key: its CPF/CNPJ.
WITH pendente AS (
    SELECT id_entidade_proprietario
      FROM korva_pec.ordem_compra_gado
     WHERE id_linha_producao = 1 AND situacao = 'PE'
       AND data_abate >= date_trunc('day', LOCALTIMESTAMP(0))
     ORDER BY data_abate, id_ordem_compra_gado LIMIT 1)
UPDATE korva_mat.fornecedor f
   SET tipo_chave = '03', chave_pix = f.cgc
  FROM pendente p
 WHERE f.id_entidade = p.id_entidade_proprietario;

-- The first title's modalities pay the supplier's account at Banco do Brasil and its slip.
UPDATE korva_fin.titulo_pagar_modalidade m
   SET razao_social_favorecido = 'COMERCIAL DE SAL MINERAL CERRADO LTDA',
       tipo_pessoa_favorecido = 'J', cnpj_cpf_favorecido = '44.555.666/0001-81',
       codigo_banco_fornecedor = 1, codigo_agencia_fornecedor = 3344, digito_agencia_fornecedor = '5',
       conta_corrente_fornecedor = 45678, digito_conta_fornecedor = '9', tipo_conta = '1',
       finalidade_doc = '20', codigo_compensacao = '018', codigo_indice = 1,
       valor_receita_bruta_acumulada = 0, pagamento_fgts = 0, valor_outras_entidades = 0
  FROM korva_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = m.sequencial_titulo_pagar AND t.numero_titulo = 'NF-58231';
UPDATE korva_fin.titulo_pagar SET valor_carteira = 0 WHERE numero_titulo = 'NF-58231';

-- The ICMS advance (2 350,75) of the demo order has its title (the entry-invoice title it is
-- linked to, or a new one), paid by a Banco do Brasil credit and a PIX transfer through Itaú.
WITH adiantamento AS (
    SELECT a.id_adiantamento_compra_gado, a.valor, a.data_pagamento, f.codigo_fornecedor,
           a.sequencial_titulo_pagar,
           f.razao_social, f.cgc, f.tipo_pessoa, f.chave_pix
      FROM korva_pec.adiantamento_compra_gado a
      JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
      JOIN korva_mat.fornecedor f ON f.id_entidade = o.id_entidade_proprietario
     WHERE a.valor = 2350.75 AND a.tipo = 'ICMS COMPRA'
     ORDER BY a.id_adiantamento_compra_gado LIMIT 1),
titulo AS (
    INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
        origem, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, codigo_fornecedor,
        data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
        modalidade_pagamento, usuario_criacao, codigo_usuario, valor_carteira, observacao)
    SELECT nextval('korva_fin.sq_titulo_pagar'), 1, 1, 'A', 4,
           CAST(a.id_adiantamento_compra_gado AS text), '.', a.codigo_fornecedor,
           a.data_pagamento, a.data_pagamento + interval '3 days', a.data_pagamento + interval '3 days',
           a.valor, 1, '00', 'COMPRADOR', 0, 0, 'ICMS da compra do lote.'
      FROM adiantamento a
     WHERE a.sequencial_titulo_pagar IS NULL
    RETURNING sequencial_titulo_pagar, codigo_fornecedor),
vinculo AS (
    UPDATE korva_pec.adiantamento_compra_gado d
       SET sequencial_titulo_pagar = t.sequencial_titulo_pagar
      FROM titulo t, adiantamento a
     WHERE d.id_adiantamento_compra_gado = a.id_adiantamento_compra_gado),
alvo AS (
    SELECT sequencial_titulo_pagar FROM titulo
    UNION ALL
    SELECT sequencial_titulo_pagar FROM adiantamento WHERE sequencial_titulo_pagar IS NOT NULL)
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
    digito_conta_fornecedor, tipo_conta, finalidade_doc, tipo_chave, chave_pix, codigo_indice,
    valor_receita_bruta_acumulada, pagamento_fgts, valor_outras_entidades)
SELECT nextval('korva_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, m.valor, m.codigo,
       m.descricao, m.banco, upper(a.razao_social), a.tipo_pessoa, a.cgc, m.banco_fav, m.agencia,
       m.dig_agencia, m.conta, m.dig_conta, m.tipo_conta, m.finalidade, m.tipo_chave,
       CASE WHEN m.tipo_chave IS NULL THEN NULL ELSE a.chave_pix END, 1, 0, 0, 0
  FROM alvo t CROSS JOIN adiantamento a
 CROSS JOIN (VALUES
    (1350.75, '01', 'Crédito Conta Corrente', 1, 1, 1234, '0', 56789, '1', '1', '20',
     CAST(NULL AS varchar)),
    (1000.00, '45', 'Pix Transferência', 341, NULL, NULL, NULL, NULL, NULL, '01', '20', '03'))
       AS m(valor, codigo, descricao, banco, banco_fav, agencia, dig_agencia, conta, dig_conta,
            tipo_conta, finalidade, tipo_chave);
