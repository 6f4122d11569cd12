-- What the settlement statement of the carcass order reads beyond the settlement: the company
-- prints the rural tax, freight, permit fees and commission; the entry invoice's cattle items
-- with the state fund price; two foetuses weighed on the settled lot; the broker's commission
-- and the carrier's freight on the owner's current account; the permit fee of the receipts;
-- age classes with their starting months and the slaughter records of the order's carcasses
-- with the age of each animal (layout B's summary by age).

UPDATE korva_pec.parametros
   SET imprime_inss = 1, descricao_funrural = coalesce(descricao_funrural, 'Funrural'),
       descricao_campo_fundepec = coalesce(descricao_campo_fundepec, 'Fundepec'),
       impr_frete_comiss_despesa_gta = 1, aliquota_fundepec = 0.3, aliquota_fundeinfra = 0;

UPDATE korva_pec.idade SET mes_inicial = CASE id_idade WHEN 1 THEN 0 WHEN 2 THEN 25 ELSE id_idade * 12 END
 WHERE mes_inicial IS NULL;

CREATE TEMPORARY TABLE demo_acerto_relatorio AS
SELECT a.id_acerto, a.id_ordem_compra_gado AS ordem, a.id_nota_entrada AS nota,
       (SELECT min(al.id_lote_abate) FROM korva_pec.acerto_lote al
         WHERE al.id_acerto = a.id_acerto) AS lote
  FROM korva_pec.acerto a
 WHERE a.situacao_acerto = 'C' AND a.valor_total = 163551.33;

UPDATE korva_pec.acerto a SET aliquota_fundepec = 0.3, acerto_pessoa_juridica = 0
  FROM demo_acerto_relatorio d WHERE a.id_acerto = d.id_acerto;
UPDATE korva_mat.nota_entrada n SET desconto_tfsa = 0
  FROM demo_acerto_relatorio d WHERE n.id_nota_entrada = d.nota;

INSERT INTO korva_pec.item_especie_nota (id_item_especie_nota, id_nota_entrada, id_especie_gado,
    quantidade, valor_unitario, valor_unit_pauta_fundepec)
SELECT nextval('korva_pec.sq_item_especie_nota'), d.nota, i.especie, i.qtde, i.valor, i.pauta
  FROM demo_acerto_relatorio d
 CROSS JOIN (VALUES (1, 20, 6078.07, 2300.00), (2, 10, 4199.00, 1950.00))
       AS i(especie, qtde, valor, pauta);

INSERT INTO korva_pec.pesagem_feto (id_pesagem_feto, id_lote_abate, sequencia_abate, peso, tara,
    data_pesagem, data_estorno)
SELECT nextval('korva_pec.sq_pesagem_feto'), d.lote, f.seq, f.peso, 0.350, LOCALTIMESTAMP(0), f.estorno
  FROM demo_acerto_relatorio d
 CROSS JOIN (VALUES (14, 12.450, NULL::timestamp), (27, 9.870, NULL::timestamp),
                    (31, 8.000, LOCALTIMESTAMP(0))) AS f(seq, peso, estorno);

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
VALUES (9701, 9701, 'Corretora Boi Gordo Ltda', 'J', 1),
       (9702, 9702, 'Transportes Rio Tocantins Ltda', 'J', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.conta_corrente_lancamento (id_conta_corrente_lancamento, id_entidade,
    tipo_entidade, tipo_lancamento, debito_credito, valor, data_lancamento, id_acerto)
SELECT nextval('korva_fin.sq_conta_corrente_lancamento'), c.entidade, c.tipo, c.lancamento,
       c.dc, c.valor, LOCALTIMESTAMP(0), d.id_acerto
  FROM demo_acerto_relatorio d
 CROSS JOIN (VALUES (9701, 10, 'CG', 'C', 305.00), (9701, 10, 'CG', 'D', 45.00),
                    (9702, 7, 'FG', 'C', 480.00)) AS c(entidade, tipo, lancamento, dc, valor);

UPDATE korva_pec.recebimento_gado r SET valor_gta = 38.50
  FROM demo_acerto_relatorio d WHERE r.id_ordem_compra_gado = d.ordem;

-- One slaughter record per weighed carcass of the order's lots, in weighing order: the
-- castrated steers up to 24 months, the whole males and every third cow up to 36.
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro, sequencia,
    sequencia_abate, id_carcaca_pesagem, id_especie, id_qualidade, id_tipificacao, id_idade,
    usuario)
SELECT nextval('korva_pec.sq_registro_abate'), c.id_lote_abate,
       l.data_inicio + c.n * interval '2 minutes', c.n, c.n, c.id_carcaca_pesagem,
       c.id_especie_gado, c.id_qualidade_carcaca, c.id_tipificacao_gado,
       CASE WHEN c.id_tipificacao_gado = 901 OR (c.id_tipificacao_gado = 903 AND c.n % 3 = 0)
            THEN 2 ELSE 1 END,
       'BALANCA'
  FROM (SELECT cp.*, row_number() OVER (PARTITION BY cp.id_lote_abate
                                        ORDER BY cp.id_carcaca_pesagem) n
          FROM korva_pec.carcaca_pesagem cp) c
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  JOIN demo_acerto_relatorio d ON d.ordem = l.id_ordem_compra_gado;

-- The settlement's net is the statement's "Total Geral": what the settlement module wrote
-- before (gross less rural tax, advance, IRRF and CSLL) plus the commission (305,00 - 45,00)
-- and the freight (480,00) on the owner's current account and the permit fee (38,50), less
-- the state fund on the invoice's cattle (20 x 2 300,00 + 10 x 1 950,00 at 0,3 %: 196,50).
-- Its two payment forms split that net in halves, so the due dates add up to it.
UPDATE korva_pec.acerto a
   SET valor_liquido = a.valor_liquido + 260.00 + 480.00 + 38.50 - 196.50
  FROM demo_acerto_relatorio d WHERE a.id_acerto = d.id_acerto;
UPDATE korva_pec.acerto_forma_pagamento f
   SET valor = round(a.valor_liquido / 2, 2)
  FROM demo_acerto_relatorio d
  JOIN korva_pec.acerto a ON a.id_acerto = d.id_acerto
 WHERE f.id_acerto = d.id_acerto AND f.situacao_pagamento = 'C';
