-- Slaughter lots of an order, their price lines, the carcass weighings of a lot and the daily
-- slaughter forecast of a production line.
CREATE SEQUENCE korva_pec.sq_lote_abate;
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate         numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado  numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    numero_lote           numeric,
    sequencia             numeric,
    data                  timestamp(0) without time zone,
    data_inicio           timestamp(0) without time zone,
    data_fim              timestamp(0) without time zone,
    data_encerramento     timestamp(0) without time zone,
    usuario_encerramento  varchar(30),
    data_liberacao_fat    timestamp(0) without time zone,
    usuario_liberacao_fat varchar(30),
    data_liberacao_fat_wf timestamp(0) without time zone,
    habilitado_ue         numeric(1) DEFAULT 0,
    observacoes_acerto    varchar(4000),
    observacoes           varchar(4000),
    situacao_lote         varchar(1),
    peso_fazenda          numeric,
    rendimento_negociado  numeric,
    rastreado             numeric(1) DEFAULT 0
);
CREATE INDEX lote_abate_ordem ON korva_pec.lote_abate (id_ordem_compra_gado);
CREATE INDEX lote_abate_data ON korva_pec.lote_abate (data);

CREATE SEQUENCE korva_pec.sq_lote_abate_preco;
CREATE TABLE korva_pec.lote_abate_preco (
    id_lote_abate_preco            numeric NOT NULL PRIMARY KEY,
    id_lote_abate                  numeric NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    tipo_peso                      varchar(1) NOT NULL CHECK (tipo_peso IN ('V', 'M')),
    id_especie_gado                numeric,
    id_classificacao_pesagem       numeric,
    id_tipificacao_gado            numeric,
    id_qualidade_carcaca           numeric,
    id_idade                       numeric,
    quantidade                     numeric,
    quantidade_acerto              numeric,
    peso                           numeric,
    desconto                       numeric,
    desconto_peso                  numeric,
    percentual_aproveitamento      numeric,
    peso_liquido                   numeric,
    valor_unitario_original        numeric,
    valor_unitario                 numeric,
    tipo_bonus                     varchar(1),
    valor_bonus                    numeric,
    id_especie_gado_nota           numeric,
    especie_pauta                  numeric,
    valor_desconto_funrural        numeric DEFAULT 0,
    rastreado                      numeric(1) DEFAULT 0,
    id_lote_abate_preco_condenacao numeric,
    justificativa_alteracao_valor  varchar(4000),
    id_motivo_reclassificacao      numeric,
    situacao_aprovacao             varchar(1)
);
CREATE INDEX lote_abate_preco_lote ON korva_pec.lote_abate_preco (id_lote_abate);

CREATE SEQUENCE korva_pec.sq_carcaca_pesagem;
CREATE TABLE korva_pec.carcaca_pesagem (
    id_carcaca_pesagem       numeric NOT NULL PRIMARY KEY,
    id_lote_abate            numeric NOT NULL REFERENCES korva_pec.lote_abate,
    codigo_empresa           numeric(4),
    id_especie_gado          numeric,
    carcaca1                 numeric,
    carcaca2                 numeric,
    peso1                    numeric,
    peso2                    numeric,
    id_classificacao_pesagem numeric,
    id_qualidade_carcaca     numeric,
    id_tipificacao_gado      numeric,
    id_tipificacao_gado_b    numeric,
    id_qualidade_carcaca_b   numeric,
    origem                   varchar(1),
    modificado               numeric(1) DEFAULT 0,
    percentual_desconto_peso numeric,
    valor_bonus_tipificacao  numeric
);
CREATE INDEX carcaca_pesagem_lote ON korva_pec.carcaca_pesagem (id_lote_abate);

-- The slaughter forecast of one day for one production line; situacao F closed, P open.
-- A day without a row is open.
CREATE TABLE korva_pec.previsao_escala (
    id_linha_producao  numeric NOT NULL,
    data_abate         timestamp(0) without time zone NOT NULL,
    situacao           varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'F')),
    usuario_fechamento varchar(30),
    data_fechamento    timestamp(0) without time zone,
    PRIMARY KEY (id_linha_producao, data_abate)
);
