-- Mail of the order form: the first company sends through a mail server on this machine
-- (127.0.0.1, port 2525, no log-in; STARTTLS when the server offers it), from the buyer's
-- address to the ranchers' addresses. Its addresses, phones and acceptance text for the printed
-- form, banks, two advances of one demo order and a price above the table on another.
UPDATE korva_fis.empresa
   SET endereco = 'Rodovia BR-153', numero = 'Km 112', fone = '(63) 3411-2200',
       fax = '(63) 3411-2201', smtp = '127.0.0.1', porta = 2525, pop3 = 110, porta_internet = 80,
       possui_conexao_segura_ssl = 0, utiliza_autenticacao_servidor = 0,
       gravar_senha_autenticacao = 0, senha_autenticacao = NULL,
       e_mail_comprador = 'compras@frigorifico-araguaia.example'
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa
   SET endereco = 'Avenida Lions Internacional', numero = '2150', fone = '(66) 3421-5500',
       smtp = '127.0.0.1', porta = 2525, pop3 = 110, possui_conexao_segura_ssl = 0,
       utiliza_autenticacao_servidor = 0,
       e_mail_comprador = 'compras.roo@frigorifico-araguaia.example'
 WHERE codigo_empresa = 2;

UPDATE korva_ven.entidade e
   SET e_mail = x.e_mail, fone = x.fone
  FROM (VALUES (1001, 'joaquim.bastos@fazenda.example', '(63) 99211-4010'),
               (1002, 'contato@rioformoso.example', '(63) 3456-1200'),
               (1003, 'maria.lemos@sitiosantaluzia.example', '(63) 99804-3321'),
               (1004, 'gado@tresmarias.example', '(66) 3422-9000'),
               (1005, 'sebastiao.cunha@fazenda.example', '(66) 99630-1187'))
       AS x(codigo, e_mail, fone)
 WHERE e.codigo_entidade = x.codigo;

UPDATE korva_pec.propriedade_rural
   SET endereco = 'Estrada Vicinal TO-222', numero = 'Km ' || (10 + id_propriedade_rural),
       inscricao_produtor = '29.' || lpad(id_propriedade_rural::text, 6, '0');

UPDATE korva_pec.parametro_ordem_compra_gado
   SET termo_de_aceite = 'Declaro que li e aceito as condições de compra desta Ordem de Compra, '
                         || 'inclusive o preço, a forma de pagamento e a data de abate.'
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (1, 'Banco do Brasil S.A.'), (104, 'Caixa Econômica Federal'), (237, 'Banco Bradesco S.A.');

-- The first company's price table in force (made here when the demo has none): base value and
-- negotiation margin per species, which the approval layout prints.
INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, situacao,
                                        encerrada, vigencia_inicial, vigencia_final)
SELECT nextval('korva_pec.sq_preco_originacao'), 1, 'Tabela de Originação do Mês', 'A', 0,
       date_trunc('month', LOCALTIMESTAMP(0)) - interval '1 month',
       date_trunc('month', LOCALTIMESTAMP(0)) + interval '2 months'
 WHERE NOT EXISTS (SELECT 1 FROM korva_pec.preco_originacao WHERE codigo_empresa = 1);
INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao,
                                             id_especie_gado, valor_arroba)
SELECT nextval('korva_pec.sq_preco_originacao_item'), p.id_preco_originacao, e.especie, e.base
  FROM korva_pec.preco_originacao p
 CROSS JOIN (VALUES (1, 300.00), (2, 285.00)) AS e(especie, base)
 WHERE p.codigo_empresa = 1
   AND NOT EXISTS (SELECT 1 FROM korva_pec.preco_originacao_item i
                    WHERE i.id_preco_originacao = p.id_preco_originacao
                      AND i.id_especie_gado = e.especie);
UPDATE korva_pec.preco_originacao_item i
   SET valor_base = coalesce(i.valor_base, i.valor_arroba),
       valor_margem_negociacao = coalesce(i.valor_margem_negociacao, 4.50)
  FROM korva_pec.preco_originacao p
 WHERE p.id_preco_originacao = i.id_preco_originacao AND p.codigo_empresa = 1;
UPDATE korva_pec.ordem_compra_gado
   SET id_preco_originacao = (SELECT min(id_preco_originacao) FROM korva_pec.preco_originacao
                               WHERE codigo_empresa = 1)
 WHERE codigo_empresa = 1 AND id_preco_originacao IS NULL;

-- The first pending order of the first line from today on: two advances (one deducted at
-- settlement, one not). The next one: bought above the table, with the buyer's justification.
WITH pendentes AS (
    SELECT id_ordem_compra_gado, id_entidade_proprietario,
           row_number() OVER (ORDER BY data_abate, id_ordem_compra_gado) AS n
      FROM korva_pec.ordem_compra_gado
     WHERE id_linha_producao = 1 AND situacao = 'PE'
       AND data_abate >= date_trunc('day', LOCALTIMESTAMP(0)))
INSERT INTO korva_pec.adiantamento_compra_gado (
    id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido,
    cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia,
    conta_corrente, digito_conta_corrente, tipo_conta, deduz_acerto_final, codigo_empresa_local)
SELECT nextval('korva_pec.sq_adiantamento_compra_gado'), p.id_ordem_compra_gado,
       date_trunc('day', LOCALTIMESTAMP(0)) - a.dias * interval '1 day', a.valor, a.tipo, e.nome,
       e.cpf_cnpj, e.tipo_entidade, a.banco, a.agencia, '0', a.conta, '1', 1, a.deduz, 1
  FROM pendentes p
  JOIN korva_ven.entidade e ON e.id_entidade = p.id_entidade_proprietario
 CROSS JOIN (VALUES (2, 15000.00, 'ADIANTAMENTO COMPRA', 1, '1234', '56789', 1),
                    (1, 2350.75, 'ICMS COMPRA', 237, '0456', '11223', 0))
       AS a(dias, valor, tipo, banco, agencia, conta, deduz)
 WHERE p.n = 1;

WITH pendentes AS (
    SELECT id_ordem_compra_gado,
           row_number() OVER (ORDER BY data_abate, id_ordem_compra_gado) AS n
      FROM korva_pec.ordem_compra_gado
     WHERE id_linha_producao = 1 AND situacao = 'PE'
       AND data_abate >= date_trunc('day', LOCALTIMESTAMP(0)))
UPDATE korva_pec.ordem_compra_gado o
   SET justificativa_acima_tabela = 'Lote padrão exportação, rastreado; preço acima da '
                                    || 'tolerância para garantir a escala da semana.'
  FROM pendentes p
 WHERE p.id_ordem_compra_gado = o.id_ordem_compra_gado AND p.n = 2;
