-- What the order detail window reads in the demo: the demo user's employee row with its rights,
-- assessors with their commission types, destinations and their signature rule, the currencies
-- of a purchase, the tax table, the ranchers' Funrural and signature cards.

-- The "comprador" login is the buyer Paulo Henrique Siqueira, with every right of the window.
UPDATE korva_rh.funcionario
   SET username = 'COMPRADOR', permissao_ordem_compra_gado = 1, cancelar_ordem_compra_gado = 1,
       altera_tab_desconto_gado = 1,
       id_entidade = (SELECT id_entidade FROM korva_ven.entidade WHERE codigo_entidade = 2001)
 WHERE codigo_funcionario = 501;

UPDATE korva.config_korva
   SET moeda_nacional = 1, moeda_estrangeira1 = 2, gera_faturamento_ordem_compra = 0,
       utiliza_ordem_recebimento = 0;

-- Per-species rates for Carlos Eduardo; a fixed value typed per lot for Renata.
INSERT INTO korva_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo,
                                     tipo_valor_percentual, alterar_aliquota_negociacao)
VALUES (1, 'Percentual por espécie', 'P', 'E', 1),
       (2, 'Valor fixo por lote', 'F', NULL, 0);
INSERT INTO korva_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao)
SELECT 1, id_especie_gado, CASE WHEN sexo = 'F' THEN 0.75 ELSE 1.00 END
  FROM korva_pec.especie_gado;
INSERT INTO korva_pec.assessor_pecuario (id_entidade, id_tipo_comissao)
SELECT id_entidade, CASE codigo_entidade WHEN 2001 THEN 1 ELSE 2 END
  FROM korva_ven.entidade WHERE codigo_entidade IN (2001, 2002);

UPDATE korva_pec.destino_abate SET tipo_destino = 'P', ativo = 1, rastreado = 0;
UPDATE korva_pec.destino_abate SET rastreado = 1 WHERE sigla IN ('UE', 'CN');

-- Tax values per head by state.
INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor)
SELECT uf, e.id_especie_gado,
       CASE WHEN e.sexo = 'F' THEN 2890.00 ELSE 3350.00 END + CASE uf WHEN 'MT' THEN 120.00 ELSE 0 END
  FROM korva_pec.especie_gado e CROSS JOIN (VALUES ('TO'), ('MT')) estados(uf);

-- Legal-person ranchers highlight Funrural; natural persons contribute as their row says.
UPDATE korva_pec.pecuarista p
   SET tipo_pessoa = e.tipo_entidade,
       destaca_funrural = CASE e.tipo_entidade WHEN 'J' THEN 1 ELSE 0 END,
       previdencia_contribuicao = p.previdencia
  FROM korva_ven.entidade e
 WHERE e.id_entidade = p.id_entidade;

-- Signature cards: Joaquim's in force (a small PNG), Maria Aparecida's retired.
INSERT INTO korva_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_entidade, data_inclusao,
                                             data_vigencia, cartao_assinatura_nome,
                                             cartao_assinatura_arquivo)
SELECT nextval('korva_pec.sq_pecuarista_assinatura'), e.id_entidade,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '200 days', NULL,
       'cartao_assinatura_' || e.codigo_entidade || '.png',
       decode('89504E470D0A1A0A0000000D4948445200000001000000010802000000907753DE0000000C'
              '4944415408D763F8CFC0000003010100C9FE92EF0000000049454E44AE426082', 'hex')
  FROM korva_ven.entidade e JOIN korva_pec.pecuarista p ON p.id_entidade = e.id_entidade
 WHERE e.codigo_entidade = 1001;
INSERT INTO korva_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_entidade, data_inclusao,
                                             data_vigencia, cartao_assinatura_nome)
SELECT nextval('korva_pec.sq_pecuarista_assinatura'), e.id_entidade,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '400 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days', 'cartao_antigo.pdf'
  FROM korva_ven.entidade e JOIN korva_pec.pecuarista p ON p.id_entidade = e.id_entidade
 WHERE e.codigo_entidade = 1003;

-- Routes to the properties.
UPDATE korva_pec.propriedade_rural
   SET roteiro = 'Saída pela rodovia estadual, 40 km de asfalto; entrada à direita após a ponte, '
                 || 'mais 12 km de estrada de terra até a sede.';
