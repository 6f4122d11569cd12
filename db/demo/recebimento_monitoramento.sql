-- Receiving orders and property monitoring of the demo: receiving orders of the Araguaína plant
-- (one already serving a pending order), the first company's monitoring integration switched on
-- with a service address where nothing listens, so a request is stored with the client's
-- failure text, and properties with and without a CAR number.

UPDATE korva.config_korva SET utiliza_ordem_recebimento = 1;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
VALUES (nextval('korva_mat.sq_integracao_api'), 'SMGEO', 'http://127.0.0.1:9/api/',
        'compras@frigorifico.demo', 'demo-monitoramento', 'frigorifico');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
                                          stored_procedure, frequencia, resolve_automatico)
SELECT nextval('korva_mat.sq_integracao_recurso'), a.id_integracao_api, r.nome, r.caminho, 0, 0
  FROM korva_mat.integracao_api a
 CROSS JOIN (VALUES ('autenticacao', 'autenticacao'), ('solicitacao', 'solicitacao'),
                    ('solicitacao_consulta', 'solicitacao/consulta'),
                    ('monitoramento', 'monitoramento')) AS r(nome, caminho)
 WHERE a.nome = 'SMGEO';

UPDATE korva_pec.parametro_ordem_compra_gado
   SET utiliza_integracao_niceplanet = 1, niceplanet_codigo_unidade = 'ARA01',
       niceplanet_id_api = (SELECT id_integracao_api FROM korva_mat.integracao_api
                             WHERE nome = 'SMGEO')
 WHERE codigo_empresa = 1;

-- The service's keys of the ranchers and properties already registered there.
UPDATE korva_pec.pecuarista p SET id_integracao = 'PEC-' || e.codigo_entidade
  FROM korva_ven.entidade e
 WHERE e.id_entidade = p.id_entidade AND e.codigo_entidade IN (1001, 1002, 1003);
UPDATE korva_pec.propriedade_rural SET codigo_fazenda_integracao = 'FAZ-' || id_propriedade_rural
 WHERE numero_car IS NOT NULL;

-- A property whose owner has not yet given its CAR number.
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade_proprietario,
                                         cep, numero_car)
SELECT nextval('korva_pec.sq_propriedade_rural'), 'Retiro Lagoa Seca', id_entidade, '77800000', NULL
  FROM korva_ven.entidade WHERE codigo_entidade = 1001;
INSERT INTO korva_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa,
                                                   distancia_terra, distancia_asfalto)
SELECT id_propriedade_rural, 1, 35, 90 FROM korva_pec.propriedade_rural
 WHERE descricao = 'Retiro Lagoa Seca';

-- Receiving orders: cattle that arrived at the plant before their purchase order was linked.
-- Origin C names the owner; any other origin is the text typed at the gate. They go to today's
-- slaughter, a day that has a pending purchase order of the line too: the forecast close counts
-- them though the planner never shows them, so a day the planner shows with only closed or
-- approved cards must not hold them.
INSERT INTO korva_pec.ordem_compra_gado (
    id_ordem_compra_gado, data_compra, usuario, situacao, codigo_empresa, id_linha_producao,
    codigo_indice, id_entidade_proprietario, id_propriedade_rural, numero_monitoramento_tac,
    data_abate, cabeca, tipo_registro, tipo_procedencia, procedencia)
SELECT nextval('korva_pec.sq_ordem_compra_gado'), date_trunc('day', LOCALTIMESTAMP(0)) - r.dias * interval '1 day',
       'RECEPCAO', 'PE', 1, 1, 1, pr.id_entidade_proprietario, pr.id_propriedade_rural, r.tac,
       date_trunc('day', LOCALTIMESTAMP(0)), r.cabecas, 'R', r.tipo,
       coalesce(r.texto, (SELECT e.nome FROM korva_ven.entidade e
                           WHERE e.id_entidade = pr.id_entidade_proprietario))
  FROM (VALUES ('Fazenda Boa Esperança', 2, 'C', NULL, 'TAC-2024-0815', 22),
               ('Sítio Santa Luzia', 1, 'T', 'Leilão Araguaína - lote 14', NULL, 18),
               ('Fazenda Rio Formoso', 0, 'T', 'Rodovia TO-222, km 40', 'TAC-2024-0902', 30))
       AS r(propriedade, dias, tipo, texto, tac, cabecas)
  JOIN korva_pec.propriedade_rural pr ON pr.descricao = r.propriedade;

-- The first receiving order already serves the first pending order of the Araguaína line.
UPDATE korva_pec.ordem_compra_gado o
   SET id_ordem_recebimento = r.id_ordem_compra_gado,
       id_propriedade_rural_receb = r.id_propriedade_rural,
       id_entidade_proprietario_receb = r.id_entidade_proprietario,
       numero_monit_tac_receb = r.numero_monitoramento_tac
  FROM (SELECT * FROM korva_pec.ordem_compra_gado
         WHERE tipo_registro = 'R' ORDER BY id_ordem_compra_gado LIMIT 1) r
 WHERE o.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado) FROM korva_pec.ordem_compra_gado
                                  WHERE tipo_registro = 'C' AND situacao = 'PE'
                                    AND id_linha_producao = 1);
