-- The bank register: web pages, agencies and the company's current accounts at Banco do Brasil
-- (1) and Bradesco (237), Bradesco's default account, its cheque layout and slip routine.
UPDATE korva_fin.banco SET home_page = 'www.bb.com.br' WHERE codigo_banco = 1;
UPDATE korva_fin.banco SET home_page = 'www.bradesco.com.br' WHERE codigo_banco = 237;
UPDATE korva_fin.banco SET home_page = 'www.itau.com.br' WHERE codigo_banco = 341;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito_agencia,
                               nome, cidade)
VALUES (1, 1, '1234', '5', 'ARAGUAINA CENTRO', 'Araguaína'),
       (2, 237, '0999', '1', 'ARAGUAINA', 'Araguaína'),
       (3, 237, '2150', '7', 'PALMAS', 'Palmas');
SELECT setval('korva_fin.sq_agencia', 3);

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,
                                      codigo_empresa, numero_conta, digito_conta, nome)
VALUES (1, 1, 1, 45871, '2', 'BB MOVIMENTO'),
       (2, 2, 1, 102030, '4', 'BRADESCO MOVIMENTO'),
       (3, 3, 1, 88120, '0', 'BRADESCO COBRANCA');
SELECT setval('korva_fin.sq_conta_corrente', 3);

UPDATE korva_fin.banco
   SET sequencial_conta_corrente = 2, quantidade_linhas = 24, largura = 80,
       linha_valor = 2, coluna_valor = 60, linha_extenso1 = 4, coluna_extenso1 = 14,
       linha_extenso2 = 6, coluna_extenso2 = 2, linha_nominal = 8, coluna_nominal = 10,
       linha_data = 10, coluna_data = 34, linha_ano = 10, coluna_ano = 62,
       procedure_imprime_boleto = 'pkg_boleto.imprime_bradesco'
 WHERE codigo_banco = 237;
