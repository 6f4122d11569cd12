-- The settlement of the carcass order's second lot (lotes_ordem_compra.sql) as the settlement
-- process leaves it: situation "C", its values, an ICMS statement and an entry invoice with
-- income tax and CSLL, split into two payment forms (cash and 30 days). Payment form 99 takes a
-- typed due date; the companies print the statement in layouts A and B; the owner has two
-- personal e-mail addresses; the settlement e-mail template of process 8.

INSERT INTO korva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo)
VALUES (1, 'COMPRA DE GADO', 'D') ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro,
    id_grupo_empenho) VALUES
    (2101001, 'GADO BOVINO A VISTA', 1, 1, 1), (2101003, 'GADO BOVINO A PRAZO', 1, 1, 1),
    (2101009, 'GADO BOVINO TRANSFERÊNCIA', 1, 1, 1)
ON CONFLICT DO NOTHING;
UPDATE korva.config_korva SET grupo_empenho = 1, codigo_pais_empresa = 55;
UPDATE korva_pec.parametros SET empenho_transferencia = 2101009,
       layout_acerto = CASE codigo_empresa WHEN 1 THEN 'A' ELSE 'B' END;
INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
VALUES (99, 'DATA INFORMADA', 0, 'PR') ON CONFLICT DO NOTHING;

CREATE TEMPORARY TABLE demo_acerto AS
SELECT a.id_acerto, a.id_ordem_compra_gado AS ordem, o.id_propriedade_rural AS propriedade,
       o.id_entidade_proprietario AS dono, nextval('korva_mat.sq_nota_entrada') AS nota
  FROM korva_pec.acerto a
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
 WHERE a.encerrado = 1 AND a.valor_total = 163551.33;

INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, serie,
    data_emissao, id_entidade_fornecedor, valor_total, id_ordem_compra_gado, origem, situacao)
SELECT d.nota, 1, 18452, '1', LOCALTIMESTAMP(0), d.dono, 163551.33, d.ordem, 'G', 'N' FROM demo_acerto d;
INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, id_nota_entrada,
    codigo_tipo_imposto, codigo_tipo_tributacao, imposto_creditado)
SELECT nextval('korva_mat.sq_tributacao_entrada'), d.nota, t.imposto, 1, t.valor
  FROM demo_acerto d CROSS JOIN (VALUES (5, 245.33), (11, 163.55)) AS t(imposto, valor);

-- The owner's producer invoice for the order's cattle ("NFP" of the settlement).
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,
    id_propriedade_rural, id_entidade, numero_nota, serie, data_emissao, valor_total)
SELECT nextval('korva_pec.sq_nota_fiscal_produtor'), d.ordem, d.propriedade, d.dono, 3317, '1',
       LOCALTIMESTAMP(0), 163551.33
  FROM demo_acerto d;

-- The producer invoices name the species they carry: a lot's price line picks its "Espécie
-- Nota" among them, and shows its name from them. Each demo order with priced lines gets one
-- invoice per species its lines name that no invoice of the order carries yet (the settled
-- order's NFP 3317 above covers its steers), worth the order's items of that species.
UPDATE korva_pec.nota_fiscal_produtor n SET id_especie_gado = 1
  FROM demo_acerto d WHERE n.id_ordem_compra_gado = d.ordem AND n.numero_nota = 3317;
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,
    id_propriedade_rural, id_entidade, numero_nota, serie, data_emissao, valor_total,
    id_especie_gado)
SELECT nextval('korva_pec.sq_nota_fiscal_produtor'), f.ordem, o.id_propriedade_rural,
       o.id_entidade_proprietario, 3400 + row_number() OVER (ORDER BY f.ordem, f.especie), '1',
       o.data_abate,
       (SELECT round(sum(i.quantidade * i.peso_medio * i.valor_arroba), 2)
          FROM korva_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = f.ordem AND i.id_especie_gado = f.especie),
       f.especie
  FROM (SELECT DISTINCT l.id_ordem_compra_gado AS ordem, p.id_especie_gado_nota AS especie
          FROM korva_pec.lote_abate_preco p
          JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
         WHERE p.id_especie_gado_nota IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM korva_pec.nota_fiscal_produtor n
                            WHERE n.id_ordem_compra_gado = l.id_ordem_compra_gado
                              AND n.id_especie_gado = p.id_especie_gado_nota)) f
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.ordem;

INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, id_nota_entrada, tipo_nota)
SELECT nextval('korva_pec.sq_acerto_nota_fiscal'), d.id_acerto, d.nota, 'E' FROM demo_acerto d;

UPDATE korva_pec.acerto a
   SET situacao_acerto = 'C', usuario = 'COMPRADOR', id_propriedade_rural = d.propriedade,
       id_nota_entrada = d.nota, valor_bruto = 163551.33, icms_origem = 0, aliquota_funrural = 1.5,
       valor_liquido = 163551.33 - 2453.27 - 350.00 - 245.33 - 163.55,
       data_icms = date_trunc('day', LOCALTIMESTAMP(0)), cidade_icms = 'Araguaína',
       especie_icms = 'NF-e', serie_icms = '1',
       documento_icms = 'NF-e 18452 série 1: ICMS diferido na compra de gado em pé dentro do Estado.'
  FROM demo_acerto d
 WHERE a.id_acerto = d.id_acerto;

INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,
    codigo_forma_pagamento, sequencial_especie_titulo, data, percentagem, valor, codigo_empenho,
    situacao_pagamento)
SELECT nextval('korva_pec.sq_acerto_forma_pagamento'), d.id_acerto, f.forma, 1,
       date_trunc('day', LOCALTIMESTAMP(0)) + f.dias * interval '1 day', 50, 80169.59, f.empenho, 'C'
  FROM demo_acerto d
 CROSS JOIN (VALUES (1, 0, 2101001), (2, 30, 2101003)) AS f(forma, dias, empenho);

INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo, email)
SELECT nextval('korva_ven.sq_entidade_email'), d.dono, e.tipo, e.email
  FROM demo_acerto d
 CROSS JOIN (VALUES ('PE', 'socio.rioformoso@example.com'),
                    ('PE', 'escritorio.fazenda@example.com'),
                    ('CO', 'contabilidade@example.com')) AS e(tipo, email);

INSERT INTO korva.auto_texto (id_auto_texto, nome, assunto, mensagem)
VALUES (8, 'ACERTO DE COMPRA DE GADO', 'Acerto do abate de <DATA_ABATE> - <NOME_FANTASIA_EMPRESA>',
        'Prezado(a) <NOME_PECUARISTA>,' || chr(13) || chr(10) || chr(13) || chr(10)
        || 'segue em anexo o acerto do abate de <DATA_ABATE> na unidade de <CIDADE_EMPRESA>/<UF_EMPRESA>.'
        || chr(13) || chr(10) || chr(13) || chr(10) || 'Atenciosamente,' || chr(13) || chr(10)
        || '<NOME_FANTASIA_EMPRESA>');
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, id_auto_texto,
    remetente_default)
VALUES (8, 'ENVIO DO ACERTO AO PECUARISTA', 8, 'acertos@frigorificoserraazul.example');
