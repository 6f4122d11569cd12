-- Forms of payment of Banrisul (41), Safra (422), Sofisa (637) and Sicoob (756), with their DOC
-- purposes, service complements and TED purposes: every code the modality pages lay out.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (41, 'Banco do Estado do Rio Grande do Sul S.A.'), (422, 'Banco Safra S.A.'),
    (637, 'Banco Sofisa S.A.'), (756, 'Banco Cooperativo Sicoob S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.modalidade_pagto_banco (codigo_banco, modalidade_pagamento,
                                              descricao_modalidade, tipo, eviar_observacao)
VALUES
    (41, '01', 'Crédito em Conta Corrente', 'C', 'S'),
    (41, '03', 'DOC/TED', 'C', 'S'),
    (41, '05', 'Crédito em Conta Poupança', 'C', 'S'),
    (41, '10', 'OP à Disposição', 'C', 'S'),
    (41, '41', 'TED - Outra Titularidade', 'C', 'S'),
    (41, '43', 'TED - Mesma Titularidade', 'C', 'S'),
    (41, '45', 'Transferências via PIX', 'P', 'S'),
    (41, '20', 'Pagamento com Autenticação', 'T', 'N'),
    (41, '30', 'Liquidação de Títulos do Próprio Banco', 'T', 'N'),
    (41, '31', 'Pagamento de Títulos de Outros Bancos', 'T', 'N'),
    (41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 'N'),
    (41, '16', 'Tributo - DARF Normal', 'I', 'N'),
    (41, '17', 'Tributo - GPS (Guia da Previdência Social)', 'I', 'N'),
    (41, '18', 'Tributo - DARF Simples', 'I', 'N'),
    (422, 'CC', 'Crédito em Conta Corrente Safra', 'C', 'S'),
    (422, 'DOC', 'DOC - Documento de Crédito', 'C', 'S'),
    (422, 'TED', 'TED - Transferência Eletrônica Disponível', 'C', 'S'),
    (422, 'CHQ', 'Cheque Administrativo', 'C', 'N'),
    (422, 'CAB', 'Liquidação de Cobrança Safra', 'T', 'N'),
    (422, 'COB', 'Liquidação de Cobrança de Outros Bancos', 'T', 'N'),
    (637, '01', 'Crédito em Conta Corrente', 'C', 'S'),
    (637, '03', 'DOC/TED', 'C', 'S'),
    (637, '04', 'Cartão Salário', 'C', 'S'),
    (637, '05', 'Crédito em Conta Poupança', 'C', 'S'),
    (637, '41', 'TED - Outra Titularidade', 'C', 'S'),
    (637, '43', 'TED - Mesma Titularidade', 'C', 'S'),
    (637, '44', 'TED para Transferência de Conta Investimento', 'C', 'S'),
    (637, '50', 'Débito em Conta Corrente', 'C', 'N'),
    (637, '70', 'Extrato para Gestão de Caixa', 'C', 'N'),
    (637, '30', 'Liquidação de Títulos do Próprio Banco', 'T', 'N'),
    (637, '31', 'Pagamento de Títulos de Outros Bancos', 'T', 'N'),
    (637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 'N'),
    (637, '16', 'Tributo - DARF Normal', 'I', 'N'),
    (637, '17', 'Tributo - GPS (Guia da Previdência Social)', 'I', 'N'),
    (637, '18', 'Tributo - DARF Simples', 'I', 'N'),
    (637, '19', 'Tributo - IPTU - Prefeituras', 'I', 'N'),
    (637, '20', 'Pagamento com Autenticação', 'I', 'N'),
    (637, '21', 'Tributo - DARJ', 'I', 'N'),
    (637, '22', 'Tributo - GARE-SP ICMS', 'I', 'N'),
    (637, '23', 'Tributo - GARE-SP DR', 'I', 'N'),
    (637, '24', 'Tributo - GARE-SP ITCMD', 'I', 'N'),
    (637, '25', 'Tributo - IPVA', 'I', 'N'),
    (637, '26', 'Tributo - Licenciamento', 'I', 'N'),
    (637, '27', 'Tributo - DPVAT', 'I', 'N'),
    (637, '45', 'Pix Transferência', 'P', 'S'),
    (637, '47', 'Pix QR-CODE', 'P', 'S'),
    (756, '01', 'Crédito em Conta Corrente', 'C', 'S'),
    (756, '03', 'DOC/TED', 'C', 'S'),
    (756, '05', 'Crédito em Conta Poupança', 'C', 'S'),
    (756, '41', 'TED - Outra Titularidade', 'C', 'S'),
    (756, '43', 'TED - Mesma Titularidade', 'C', 'S'),
    (756, '30', 'Liquidação de Títulos do Próprio Banco', 'T', 'N'),
    (756, '31', 'Pagamento de Títulos de Outros Bancos', 'T', 'N'),
    (756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 'N'),
    (756, '16', 'Tributo - DARF Normal', 'I', 'N'),
    (756, '17', 'Tributo - GPS (Guia da Previdência Social)', 'I', 'N'),
    (756, '18', 'Tributo - DARF Simples', 'I', 'N');

-- DOC purposes: "20" is what a new current-account row gets, "3" a new slip or tax row.
INSERT INTO korva_fin.finalidade_doc_pagto (codigo_banco, finalidade_doc, descricao_finalidade_doc)
SELECT b.codigo_banco, f.codigo, f.descricao
  FROM (VALUES (41), (637), (756)) AS b(codigo_banco)
 CROSS JOIN (VALUES ('1', 'Crédito em Conta Corrente'),
                    ('3', 'Pagamento de Duplicatas/Títulos'),
                    ('4', 'Pagamento de Dividendos'),
                    ('6', 'Pagamento de Salários'),
                    ('11', 'DOC/TED para Poupança'),
                    ('12', 'DOC/TED para Depósito Judicial'),
                    ('20', 'Pagamento a Fornecedores'),
                    ('99', 'Outros')) AS f(codigo, descricao);

INSERT INTO korva_fin.comp_tipo_servico_pagto (codigo_banco, comp_tipo_servico,
                                               descricao_comp_tipo_servico)
SELECT b.codigo_banco, c.codigo, c.descricao
  FROM (VALUES (41), (637), (756)) AS b(codigo_banco)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta'),
                    ('02', 'Pagamento de Aluguel/Condomínio'),
                    ('03', 'Pagamento de Duplicata/Títulos'),
                    ('06', 'Pagamento de Salários'),
                    ('07', 'Pagamento a Fornecedores'),
                    ('13', 'Outros')) AS c(codigo, descricao);

INSERT INTO korva_fin.finalidade_ted_pagto (codigo_banco, finalidade_ted, descricao_finalidade_ted)
SELECT b.codigo_banco, t.codigo, t.descricao
  FROM (VALUES (41), (637), (756)) AS b(codigo_banco)
 CROSS JOIN (VALUES ('1', 'Pagamento de Impostos, Tributos e Taxas'),
                    ('3', 'Pagamento a Concessionárias de Serviço Público'),
                    ('4', 'Pagamento de Dividendos'),
                    ('5', 'Pagamento de Fornecedores'),
                    ('6', 'Pagamento de Salários'),
                    ('10', 'Crédito em Conta'),
                    ('99', 'Outros')) AS t(codigo, descricao);
