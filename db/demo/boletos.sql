-- Slips: the banks that issue the demo's slips, a default barcode type for each bank, and the
-- slip-field rows of Bradesco (237) and Itaú (341), which cut a slip's barcode or linha
-- digitável into the payment modality's columns. No workstation has a barcode reader.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (1, 'Banco do Brasil S.A.'), (33, 'Banco Santander (Brasil) S.A.'),
    (104, 'Caixa Econômica Federal'), (237, 'Banco Bradesco S.A.'),
    (341, 'Itaú Unibanco S.A.'), (756, 'Banco Cooperativo Sicoob S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)
SELECT row_number() OVER (ORDER BY b.codigo_banco), 'BOLETO PADRÃO FEBRABAN', b.codigo_banco, 1
  FROM korva_fin.banco b;
-- Itaú also issues slips of its direct-debit wallet, not the default.
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)
SELECT max(id_tipo_codbar) + 1, 'BOLETO CARTEIRA 109', 341, 0 FROM korva_fin.tipo_codbar;

-- Barcode (tipo 0): bank, currency, general digit, due-date factor, value, free field.
-- Linha digitável (tipo 1): the same pieces where the linha carries them; the free field is
-- joined from its three fields, without their check digits.
INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho,
                                     descricao, tipo)
SELECT b.banco, b.base + c.ordem, c.nome_campo, c.posicao, c.tamanho, c.descricao, c.tipo
  FROM (VALUES (237, 0), (341, 100)) AS b(banco, base)
 CROSS JOIN (VALUES
    (1, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
    (2, 'MOEDA', 4, 1, 'MOEDA', 0),
    (3, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO CÓDIGO BARRA', 0),
    (4, 'FATOR_VENCIMENTO', 6, 4, 'FATOR VENCIMENTO', 0),
    (5, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DOCUMENTO', 0),
    (6, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
    (11, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
    (12, 'MOEDA', 4, 1, 'MOEDA', 1),
    (13, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
    (14, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
    (15, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
    (16, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO CÓDIGO BARRA', 1),
    (17, 'FATOR_VENCIMENTO', 34, 4, 'FATOR VENCIMENTO', 1),
    (18, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1)
 ) AS c(ordem, nome_campo, posicao, tamanho, descricao, tipo);

-- Itaú's free field: wallet and "nosso número" as columns of their own as well.
INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho,
                                     descricao, tipo)
VALUES (341, 107, 'CARTEIRA', 20, 3, 'CARTEIRA', 0),
       (341, 108, 'NOSSO_NUMERO', 23, 8, 'NOSSO NÚMERO', 0),
       (341, 119, 'CARTEIRA', 5, 3, 'CARTEIRA', 1),
       (341, 120, 'NOSSO_NUMERO', 8, 2, 'NOSSO NÚMERO', 1),
       (341, 121, 'NOSSO_NUMERO', 11, 6, 'NOSSO NÚMERO', 1);

