-- The purchase side of the demo: production lines, the companies' purchase parameters,
-- properties, carriers, buyers, and cattle purchase orders of every state with slaughter dates
-- from 14 days before to 14 days after the day the demo database is built.

INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES
    (1, 'Real', 'R$'),
    (2, 'Dólar Americano', 'US$');

INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf, codigo_ibge) VALUES
    (1, 'Araguaína', 'TO', 1702109),
    (2, 'Colinas do Tocantins', 'TO', 1705508),
    (3, 'Rondonópolis', 'MT', 5107602),
    (4, 'Pedra Preta', 'MT', 5106372);
SELECT setval('korva_fin.sq_cidade', 4);
INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade) VALUES
    ('77800000', NULL, NULL, 1),
    ('77760000', NULL, NULL, 2),
    ('78700000', NULL, NULL, 3),
    ('78795000', NULL, NULL, 4);

INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa,
                                      tipo_processo) VALUES
    (1, 1, 'Abate Bovinos Araguaína', 1, 'M'),
    (2, 1, 'Desossa Araguaína', 1, 'D'),
    (3, 2, 'Abate Bovinos Rondonópolis', 1, 'M'),
    (4, 1, 'Abate Bovinos (desativada)', 0, 'M');

INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES
    ('COMPRADOR', 1), ('COMPRADOR', 2), ('FINANCEIRO', 1);

INSERT INTO korva_pec.parametros (codigo_empresa, filtra_ordem_fechada, aprovacao_ordem_compra,
                                  bloq_negociacao_oc_aprovada, imprime_despesas_acessorias_oc,
                                  utiliza_validade_oc) VALUES
    (1, 0, 1, 1, 1, 1),
    (2, 0, 0, 0, 0, 0);
INSERT INTO korva_pec.parametro_ordem_compra_gado (
    codigo_empresa, categoria_entrada_ct, unidade_compra, visualiza_compra_transferencia,
    utiliza_liberacao_preco, programa_bonus, valida_cadast_ambiental_rural, informar_comprador_oc,
    controle_desconto, conta_bancaria_favorecido, utiliza_fechamento_previsao,
    utiliza_integracao_niceplanet, niceplanet_codigo_unidade, visualiza_negociacao_peso_vivo,
    validar_cota_oc, validar_cota_metodo, cota_abate_data_digitacao, aprovacao_preco_acima_wf,
    segmentar_acerto_vivo_destino, aceite_negociacao_futura, negociacao_peso_vivo_lote,
    informar_guia_recolhimento) VALUES
    (1, 10, 'A', 1, 0, 1, 1, 1, 0, 1, 1, 0, NULL, 1, 0, NULL, 0, 0, 0, 1, 0, 0),
    (2, 10, 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, NULL);

-- The buyer may approve orders of the first company only.
INSERT INTO korva_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, 'COMPRADOR');

INSERT INTO korva_pec.pecuarista (id_entidade, previdencia)
SELECT id_entidade, CASE codigo_entidade WHEN 1001 THEN 'I' WHEN 1003 THEN 'S' END
  FROM korva_ven.entidade WHERE codigo_entidade BETWEEN 1001 AND 1005;

INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade_proprietario,
                                         cep, numero_car, cnpj_propriedade, latitude, longitude)
SELECT nextval('korva_pec.sq_propriedade_rural'), p.descricao, e.id_entidade, p.cep, p.car,
       p.cnpj, p.lat, p.lon
  FROM (VALUES (1001, 'Fazenda Boa Esperança', '77800000', 'TO-1702109-5A1C0F3E', NULL, -7.19, -48.21),
               (1002, 'Fazenda Rio Formoso', '77760000', 'TO-1705508-77B2D401', '08.441.927/0002-50', -8.05, -48.47),
               (1003, 'Sítio Santa Luzia', '77800000', 'TO-1702109-C90E6A12', NULL, -7.31, -48.30),
               (1004, 'Fazenda Três Marias', '78700000', 'MT-5107602-0F3B9D88', NULL, -16.47, -54.63),
               (1005, 'Fazenda Pedra Branca', '78795000', 'MT-5106372-AA12BC34', NULL, -17.34, -54.47))
       AS p(codigo, descricao, cep, car, cnpj, lat, lon)
  JOIN korva_ven.entidade e ON e.codigo_entidade = p.codigo;

INSERT INTO korva_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa,
                                                   distancia_terra, distancia_asfalto)
SELECT id_propriedade_rural, CASE WHEN cep LIKE '78%' THEN 2 ELSE 1 END,
       12 + id_propriedade_rural * 7, 40 + id_propriedade_rural * 23
  FROM korva_pec.propriedade_rural;

INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural,
                                                      data, situacao, motivo, usuario)
SELECT nextval('korva_pec.sq_historico_bloqueio_propriedade'), id_propriedade_rural,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '40 days', 'L', 'Cadastro conferido', 'KORVA'
  FROM korva_pec.propriedade_rural;

INSERT INTO korva_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura)
VALUES (1, 'MI', 'Mercado Interno', 0),
       (2, 'UE', 'Exportação União Europeia', 1),
       (3, 'CN', 'Exportação China', 1);

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade)
SELECT 1, nome, cpf_cnpj, id_entidade FROM korva_ven.entidade WHERE codigo_entidade = 3001;

INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome) VALUES
    (501, 1, 'Paulo Henrique Siqueira'),
    (502, 2, 'Luciana Martins Barreto');

-- Orders: one to three a day on the Araguaína line and every other day on the Rondonópolis
-- line. Days before today are received, settled, approved or cancelled; from today on pending,
-- closed or approved.
INSERT INTO korva_pec.ordem_compra_gado (
    id_ordem_compra_gado, data_compra, usuario, situacao, codigo_empresa, id_propriedade_rural,
    id_entidade_acessor, id_entidade_proprietario, data_embarque, data_abate, pesar_balanca,
    peso_morto, funrural_livre, observacao, data_emissao, porcentagem_comissao, quantidade_caminhao,
    km_frete, cabeca, compra_transferencia, codigo_indice, tipo_frete, sequencial_transportadora,
    id_linha_producao, tipo_abate, participa_programa_bonus, codigo_funcionario, rastreado,
    id_destino_abate, data_fechamento, usuario_fechamento, data_aprovacao, usuario_aprovacao,
    negociacao_mercado_futuro, situacao_negociacao_m_futuro, resposta_negociacao_m_futuro,
    justifica_recusa_negociacao, data_validade)
SELECT nextval('korva_pec.sq_ordem_compra_gado'),
       o.abate - interval '10 days', 'COMPRADOR', o.situacao, o.empresa, pr.id_propriedade_rural,
       ass.id_entidade, pr.id_entidade_proprietario, o.abate - interval '1 day', o.abate, 1,
       (o.n % 2), 0, NULL, o.abate - interval '10 days', 1.5, 1 + o.n % 2,
       60 + o.n * 11, 18 + (o.n * 7) % 20, 0, 1, CASE WHEN o.n % 3 = 0 THEN 'P' ELSE 'C' END,
       CASE WHEN o.n % 3 = 0 THEN NULL ELSE 1 END,
       o.linha, 'P', o.n % 2, CASE o.empresa WHEN 1 THEN 501 ELSE 502 END, o.n % 2,
       1 + o.n % 3,
       CASE WHEN o.situacao IN ('FE', 'AP', 'RE', 'AC') THEN o.abate - interval '8 days' END,
       CASE WHEN o.situacao IN ('FE', 'AP', 'RE', 'AC') THEN 'COMPRADOR' END,
       CASE WHEN o.situacao IN ('AP', 'RE', 'AC') THEN o.abate - interval '7 days' END,
       CASE WHEN o.situacao IN ('AP', 'RE', 'AC') THEN 'COMPRADOR' END,
       CASE WHEN o.n % 4 = 1 THEN 1 ELSE 0 END,
       CASE WHEN o.n % 4 = 1 THEN (ARRAY['P', 'A', 'R'])[1 + (o.n / 4) % 3] END,
       CASE WHEN o.n % 4 = 1 AND (o.n / 4) % 3 > 0 THEN o.abate - interval '9 days' + interval '14 hours 30 minutes' END,
       CASE WHEN o.n % 4 = 1 AND (o.n / 4) % 3 = 2 THEN 'Preço abaixo do combinado' END,
       o.abate + interval '5 days'
  FROM (SELECT d.dia, k.k, row_number() OVER (ORDER BY d.dia, l.linha, k.k) AS n,
               l.linha, l.empresa,
               date_trunc('day', LOCALTIMESTAMP(0)) + d.dia * interval '1 day' AS abate,
               CASE WHEN d.dia < 0
                    THEN (ARRAY['RE', 'AC', 'AP', 'CA', 'RE'])[1 + (d.dia + 14 + k.k) % 5]
                    ELSE (ARRAY['PE', 'FE', 'AP', 'PE'])[1 + (d.dia + k.k) % 4] END AS situacao
          FROM generate_series(-14, 14) AS d(dia)
         CROSS JOIN (VALUES (1, 1), (3, 2)) AS l(linha, empresa)
         CROSS JOIN generate_series(0, 2) AS k(k)
         WHERE (l.linha = 1 AND k.k <= (d.dia + 20) % 3)
            OR (l.linha = 3 AND k.k = 0 AND d.dia % 2 = 0)) o
  JOIN LATERAL (SELECT p.* FROM korva_pec.propriedade_rural p
                 WHERE (o.empresa = 1) = (p.cep LIKE '77%')
                 ORDER BY p.id_propriedade_rural
                 OFFSET (o.n % 3) LIMIT 1) pr ON true
  JOIN korva_ven.entidade ass ON ass.codigo_entidade = 2001 + o.n % 2;

-- One or two items each: nelore steers and heifers, average weight in arrobas and the price
-- per arroba.
INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,
                                              id_especie_gado, quantidade, peso_medio,
                                              valor_pauta, valor_arroba, usuario_criacao,
                                              data_criacao)
SELECT nextval('korva_pec.sq_item_ordem_compra_gado'), c.id_ordem_compra_gado, i.especie,
       CASE i.especie WHEN 1 THEN c.cabeca - 6 ELSE 6 END,
       CASE i.especie WHEN 1 THEN 18.5 ELSE 14.2 END, 290.00,
       CASE i.especie WHEN 1 THEN 305.50 ELSE 289.00 END, 'COMPRADOR', c.data_compra
  FROM korva_pec.ordem_compra_gado c
 CROSS JOIN (VALUES (1), (2)) AS i(especie)
 WHERE i.especie = 1 OR c.id_ordem_compra_gado % 2 = 0
 ORDER BY c.id_ordem_compra_gado, i.especie;

-- Trucks weighed for the received and settled orders.
INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, data, placa,
                                    peso_bruto, peso_tara, peso_liquido)
SELECT nextval('korva_pec.sq_pesagem_gado'), c.id_ordem_compra_gado, c.data_abate, 'QKA-1' || t,
       32000 + t * 150, 15000, 17000 + t * 150
  FROM korva_pec.ordem_compra_gado c
 CROSS JOIN generate_series(1, 2) AS t
 WHERE c.situacao IN ('RE', 'AC') AND t <= c.quantidade_caminhao;

-- Monitoring results of some orders.
INSERT INTO korva_pec.monitoramento_ordem_compra (id_monitoramento, id_ordem_compra_gado, data,
                                                  status)
SELECT nextval('korva_pec.sq_monitoramento_ordem_compra'), id_ordem_compra_gado,
       data_compra + interval '1 day',
       (ARRAY['Liberado', 'Bloqueado', 'Em Análise'])[1 + id_ordem_compra_gado % 3]
  FROM korva_pec.ordem_compra_gado
 WHERE id_ordem_compra_gado % 5 <> 0;

-- The slaughter forecast of two days ago is closed on the Araguaína line.
INSERT INTO korva_pec.previsao_escala (id_linha_producao, data_abate, situacao, usuario_fechamento,
                                       data_fechamento)
VALUES (1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'F', 'COMPRADOR',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days');

-- Species, breeds and the payment terms of the orders: half paid at sight on the slaughter date,
-- half thirty days later.
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_material_recebimento)
VALUES (1, 'BOI GORDO', 'M', 5001), (2, 'NOVILHA', 'F', 5002)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.raca (id_raca, descricao) VALUES (1, 'NELORE'), (2, 'ANGUS')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
                                                    id_ordem_compra_gado, codigo_forma_pagamento,
                                                    sequencial_especie_titulo, data, porcentagem,
                                                    forma_pagamento)
SELECT nextval('korva_pec.sq_forma_pagamento_compra'), c.id_ordem_compra_gado, t.codigo, 1,
       c.data_abate + t.dias * interval '1 day', 50, t.tipo
  FROM korva_pec.ordem_compra_gado c
 CROSS JOIN (VALUES (1, 0, 'VI'), (2, 30, 'PR')) AS t(codigo, dias, tipo)
 ORDER BY c.id_ordem_compra_gado, t.codigo;
