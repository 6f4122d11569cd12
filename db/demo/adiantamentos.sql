-- Advances of a purchase order: the owner of the order with advances (correio.sql) gets
-- registered bank accounts (the Bradesco account of its ICMS advance with agency "0456", the
-- Banco do Brasil account of its purchase advance, and an inactive Caixa account) and supplier
-- bank data not registered yet, so the editor's pick list shows all three kinds of row; the first
-- company gets its ICMS commitment, an ICMS value on that order, its address for the receipt, and
-- the commitment codes the buyer's cost objects reach; the person-type masks are set.
UPDATE korva.config_korva
   SET mascara_cnpj = '99.999.999/9999-99;1;_', mascara_cpf = '999.999.999-99;1;_';

UPDATE korva_fis.empresa
   SET endereco = coalesce(endereco, 'Rodovia BR-153'), numero = coalesce(numero, 'km 1.100'),
       cep = coalesce(cep, '77800-000'), fone = coalesce(fone, '(63) 3411-2000')
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (801, 'ADT', 'ADIANTAMENTO A FORNECEDOR'), (802, 'RPA', 'RECIBO DE PAGAMENTO')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, u.usuario
  FROM korva_fin.especie_titulo e
 CROSS JOIN (VALUES ('COMPRADOR'), ('FINANCEIRO')) AS u(usuario)
 WHERE e.codigo_especie IN ('ADT', 'RPA')
ON CONFLICT DO NOTHING;

-- Commitments: the ICMS of the purchase, freight and fees, reached through the buyer's cost
-- object "Compra de Gado".
INSERT INTO korva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo)
VALUES (31, 'COMPRA DE MATÉRIA-PRIMA', 'D') ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, id_grupo_empenho)
VALUES (3101, 'ICMS SOBRE COMPRA DE GADO', 1, 1, 31), (3102, 'FRETE DE GADO', 1, 1, 31),
       (3103, 'TAXAS E GTA', 1, 1, 31), (3104, 'ADIANTAMENTO DE COMPRA DE GADO', 1, 1, 31)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao)
VALUES (310, 'COMPRA DE GADO') ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e, 1, 310 FROM (VALUES (3101), (3102), (3103), (3104)) AS x(e)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT 310, codigo_funcionario FROM korva_rh.funcionario WHERE upper(username) = 'COMPRADOR'
ON CONFLICT DO NOTHING;
UPDATE korva_pec.parametros SET empenho_adiantamento_icms = 3101 WHERE codigo_empresa = 1;

-- The order with advances, its owner and its ICMS.
CREATE TEMPORARY TABLE demo_adiantamento AS
SELECT o.id_ordem_compra_gado, o.id_entidade_proprietario AS id_entidade
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado)
                                   FROM korva_pec.adiantamento_compra_gado);

UPDATE korva_pec.ordem_compra_gado o SET valor_icms = 4350.00
  FROM demo_adiantamento d WHERE d.id_ordem_compra_gado = o.id_ordem_compra_gado;

INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú Unibanco S.A.')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
    codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo, tipo_conta, nome, ativa,
    cnpj_cpf_favorecido, tipo_pessoa_favorecido)
SELECT nextval('korva_fin.sq_conta_corrente_entidade'), d.id_entidade, c.banco, c.agencia,
       c.digito_agencia, c.conta, c.digito_conta, c.tipo, 1, upper(e.nome), c.ativa, e.cpf_cnpj,
       e.tipo_entidade
  FROM demo_adiantamento d
  JOIN korva_ven.entidade e ON e.id_entidade = d.id_entidade
 CROSS JOIN (VALUES (237, '0456', '0', '11223', '1', 'ICMS COMPRA', 1),
                    (1, '1234', '0', '56789', '1', 'COMPRA', 1),
                    (104, '0789', '3', '55501', '7', 'FRETE', 0))
       AS c(banco, agencia, digito_agencia, conta, digito_conta, tipo, ativa);

-- The owner as a supplier, with bank data of its own (Itaú 3210-5 / 98765-4).
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa,
    situacao, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
    digito_conta_corrente, tipo_conta)
SELECT coalesce((SELECT max(codigo_fornecedor) FROM korva_mat.fornecedor), 0) + 1, d.id_entidade,
       e.nome, e.cpf_cnpj, e.tipo_entidade, 'A', 341, 3210, '5', 98765, '4', '1'
  FROM demo_adiantamento d
  JOIN korva_ven.entidade e ON e.id_entidade = d.id_entidade
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.fornecedor f WHERE f.id_entidade = d.id_entidade);
UPDATE korva_mat.fornecedor f
   SET codigo_banco = coalesce(f.codigo_banco, 341), codigo_agencia = coalesce(f.codigo_agencia, 3210),
       digito_agencia = coalesce(f.digito_agencia, '5'),
       conta_corrente_fornecedor = coalesce(f.conta_corrente_fornecedor, 98765),
       digito_conta_corrente = coalesce(f.digito_conta_corrente, '4'),
       tipo_conta = coalesce(f.tipo_conta, '1')
  FROM demo_adiantamento d WHERE f.id_entidade = d.id_entidade;

-- The demo's advances get a title species, and the expense account of their kind (an advance
-- without one is refused when saved).
UPDATE korva_pec.adiantamento_compra_gado SET sequencial_especie_titulo = 801
 WHERE sequencial_especie_titulo IS NULL;
UPDATE korva_pec.adiantamento_compra_gado
   SET codigo_empenho = CASE WHEN tipo LIKE 'ICMS%' THEN 3101 WHEN tipo LIKE 'FRETE%' THEN 3102
                             WHEN tipo IN ('TAXA', 'GTA') THEN 3103 ELSE 3104 END
 WHERE codigo_empenho IS NULL;

DROP TABLE demo_adiantamento;
