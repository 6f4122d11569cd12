-- What the order save rules and the order search read in the demo: the slaughter window of each
-- company, the entity types of ranchers and assessors, a price table, a received order with its
-- receipt and producer invoice, a settled order whose lots are released for invoicing, a blocked
-- property, and third-party stock warehouses.

-- Araguaína accepts slaughter days ten days around today: a card dragged further is refused.
UPDATE korva_pec.parametros SET dias_limite_abate = CASE codigo_empresa WHEN 1 THEN 10 ELSE 15 END;

INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
    (1, 5, 'Pecuarista'),
    (2, 6, 'Assessor Pecuário'),
    (3, 7, 'Transportadora');
INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT id_entidade, CASE WHEN codigo_entidade BETWEEN 1001 AND 1999 THEN 1
                         WHEN codigo_entidade BETWEEN 2001 AND 2999 THEN 2 ELSE 3 END
  FROM korva_ven.entidade;
UPDATE korva_ven.entidade SET uf = 'TO' WHERE codigo_entidade IN (1001, 1002, 1003);
UPDATE korva_ven.entidade SET uf = 'MT' WHERE codigo_entidade IN (1004, 1005);

-- The Araguaína price table of this quarter, one price per species.
INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, situacao,
                                        encerrada, vigencia_inicial, vigencia_final)
VALUES (nextval('korva_pec.sq_preco_originacao'), 1, 'Tabela Araguaína', 'A', 0,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '45 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '45 days');
INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao,
                                             id_especie_gado, valor_arroba)
SELECT nextval('korva_pec.sq_preco_originacao_item'), p.id_preco_originacao, e.id_especie_gado,
       CASE WHEN e.sexo = 'F' THEN 298.50 ELSE 312.00 END
  FROM korva_pec.preco_originacao p CROSS JOIN korva_pec.especie_gado e;

-- The latest received order of each line got its cattle, checked signatures and an invoice.
INSERT INTO korva_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura,
                                                   documentacao_aceita, usuario, data)
VALUES (nextval('korva_pec.sq_recebimento_gado_assinatura'), 1, 'COMPRADOR', LOCALTIMESTAMP(0));
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,
                                        data_recebimento, id_propriedade_rural,
                                        id_entidade_proprietario, pecuarista_principal, quantidade,
                                        id_recebimento_gado_assinatura)
SELECT nextval('korva_pec.sq_recebimento_gado'), o.id_ordem_compra_gado, o.codigo_empresa,
       o.data_abate - interval '1 day', o.id_propriedade_rural, o.id_entidade_proprietario, 0,
       o.cabeca, currval('korva_pec.sq_recebimento_gado_assinatura')
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado IN (SELECT max(id_ordem_compra_gado)
                                    FROM korva_pec.ordem_compra_gado
                                   WHERE situacao = 'RE' GROUP BY id_linha_producao);
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado,
                                            id_propriedade_rural, id_entidade, numero_nota, serie,
                                            data_emissao, valor_total)
SELECT nextval('korva_pec.sq_nota_fiscal_produtor'), r.id_ordem_compra_gado,
       r.id_propriedade_rural, r.id_entidade_proprietario, 4500 + r.id_recebimento_gado, '1',
       r.data_recebimento, 98450.00
  FROM korva_pec.recebimento_gado r;

-- The latest settled order of the Araguaína line: its lot is settled and released for invoicing.
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data,
                                  data_fechamento, data_liberacao_fat, usuario_liberacao_fat)
SELECT nextval('korva_pec.sq_lote_abate'), o.id_ordem_compra_gado, 1, 1, o.data_abate,
       o.data_abate, o.data_abate + interval '1 day', 'FINANCEIRO'
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = (SELECT max(id_ordem_compra_gado) FROM korva_pec.ordem_compra_gado
                                  WHERE situacao = 'AC' AND id_linha_producao = 1);
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto,
                              valor_total, cancelado)
SELECT nextval('korva_pec.sq_acerto'), l.id_ordem_compra_gado, 1, l.data_liberacao_fat, 101230.55, 0
  FROM korva_pec.lote_abate l;
INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
SELECT nextval('korva_pec.sq_acerto_lote'), a.id_acerto, l.id_lote_abate
  FROM korva_pec.acerto a JOIN korva_pec.lote_abate l ON l.id_ordem_compra_gado = a.id_ordem_compra_gado;

-- An environmental embargo on Sítio Santa Luzia, not approved.
INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural,
                                                      data, situacao, motivo, usuario,
                                                      situacao_aprovacao)
SELECT nextval('korva_pec.sq_historico_bloqueio_propriedade'), id_propriedade_rural,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'B',
       'Embargo ambiental em análise', 'KORVA', 'P'
  FROM korva_pec.propriedade_rural WHERE descricao = 'Sítio Santa Luzia';

-- The stock warehouse of the legal-person ranchers, whose cattle the plant slaughters for them.
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,
                                    id_entidade_relacionada)
SELECT 100 + row_number() OVER (ORDER BY codigo_entidade), 1, 'Estoque de Terceiro - ' || nome, 2,
       id_entidade
  FROM korva_ven.entidade WHERE codigo_entidade IN (1002, 1004);
INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao)
SELECT codigo_almoxarifado, codigo_almoxarifado, 'Curral ' || (codigo_almoxarifado - 100)
  FROM korva_mat.almoxarifado;
