-- Payee accounts of the demo: the bank accounts the advances demo pays into (correio.sql) are
-- registered as their owner's accounts, and the owner has a supplier row with bank data of its
-- own, so the payee window's pick list offers both. The taxpayer masks the payee windows use.

UPDATE korva.config_korva
   SET mascara_cnpj = coalesce(mascara_cnpj, '00.000.000/0000-00;0;_'),
       mascara_cpf = coalesce(mascara_cpf, '000.000.000-00;0;_');

INSERT INTO korva_fin.conta_corrente_entidade (
    id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, digito_agencia, conta,
    digito_conta, tipo, tipo_conta, nome, ativa, cnpj_cpf_favorecido, tipo_pessoa_favorecido)
SELECT nextval('korva_fin.sq_conta_corrente_entidade'), c.id_entidade, c.codigo_banco, c.agencia,
       c.digito_agencia, c.conta_corrente, c.digito_conta_corrente, c.tipo, c.tipo_conta,
       upper(c.favorecido), 1, c.cnpj_cpf_favorecido, c.tipo_pessoa_favorecido
  FROM (SELECT DISTINCT ON (o.id_entidade_proprietario, a.codigo_banco, a.agencia, a.conta_corrente)
               o.id_entidade_proprietario AS id_entidade, a.codigo_banco, a.agencia,
               a.digito_agencia, a.conta_corrente, a.digito_conta_corrente, a.tipo, a.tipo_conta,
               a.favorecido, a.cnpj_cpf_favorecido, a.tipo_pessoa_favorecido
          FROM korva_pec.adiantamento_compra_gado a
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
         ORDER BY o.id_entidade_proprietario, a.codigo_banco, a.agencia, a.conta_corrente,
                  a.id_adiantamento_compra_gado) c
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.conta_corrente_entidade r
                    WHERE r.id_entidade = c.id_entidade AND r.codigo_banco = c.codigo_banco
                      AND r.agencia = c.agencia AND r.conta = c.conta_corrente)
 ORDER BY c.id_entidade, c.codigo_banco, c.agencia, c.conta_corrente;

-- The owners' supplier rows, with an account at Bradesco that is not registered yet.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa,
                                  codigo_banco, codigo_agencia, digito_agencia,
                                  conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)
SELECT (SELECT coalesce(max(codigo_fornecedor), 0) FROM korva_mat.fornecedor)
           + row_number() OVER (ORDER BY e.id_entidade),
       e.id_entidade, upper(e.nome), e.cpf_cnpj, e.tipo_entidade, 237, 789, '3', 44556, '7', '1'
  FROM korva_ven.entidade e
 WHERE e.id_entidade IN (SELECT id_entidade FROM korva_fin.conta_corrente_entidade)
   AND NOT EXISTS (SELECT 1 FROM korva_mat.fornecedor f WHERE f.id_entidade = e.id_entidade);
