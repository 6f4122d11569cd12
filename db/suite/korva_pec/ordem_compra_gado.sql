-- Cattle purchase orders: the header of a purchase of live cattle, its items, its change
-- requests and the link to a receiving order. States (situacao): PE pending, FE closed,
-- AP approved, RE received, AC calculated (settled), CA cancelled.
CREATE SEQUENCE korva_pec.sq_ordem_compra_gado;
CREATE TABLE korva_pec.ordem_compra_gado (
    id_ordem_compra_gado           numeric NOT NULL PRIMARY KEY,
    data_compra                    timestamp(0) without time zone,
    usuario                        varchar(30),
    valor_total                    numeric,
    situacao                       varchar(2) NOT NULL DEFAULT 'PE'
                                   CHECK (situacao IN ('PE', 'FE', 'AP', 'RE', 'AC', 'CA')),
    codigo_empresa                 numeric(4) NOT NULL,
    id_propriedade_rural           numeric,
    id_entidade_acessor            numeric,
    id_entidade_proprietario       numeric,
    data_embarque                  timestamp(0) without time zone,
    data_abate                     timestamp(0) without time zone,
    pesar_balanca                  numeric(1),
    peso_morto                     numeric(1),
    funrural_livre                 numeric(1),
    observacao                     varchar(4000),
    aliquota_icms                  numeric,
    reducao_icms                   numeric,
    valor_icms                     numeric,
    usuario_fechamento             varchar(30),
    data_fechamento                timestamp(0) without time zone,
    valor_funrural                 numeric,
    aliquota_funrural              numeric,
    data_aprovacao                 timestamp(0) without time zone,
    usuario_aprovacao              varchar(30),
    data_emissao                   timestamp(0) without time zone,
    porcentagem_comissao           numeric,
    valor_comissao                 numeric,
    quantidade_caminhao            numeric,
    km_frete                       numeric,
    valor_total_frete              numeric,
    total_pauta                    numeric,
    cabeca                         numeric,
    observacao_recebimento         varchar(4000),
    compra_transferencia           numeric(1),
    codigo_indice                  numeric,
    tipo_frete                     varchar(1),
    sequencial_transportadora      numeric,
    id_linha_producao              numeric,
    tipo_abate                     varchar(1),
    participa_programa_bonus       numeric(1),
    codigo_funcionario             numeric,
    justificativa_cancelamento     varchar(4000),
    desconsidera_despesa_acessoria numeric(1),
    rastreado                      numeric(1),
    id_destino_abate               numeric,
    numero_monitoramento_tac       varchar(50),
    numero_monit_tac_receb         varchar(50),
    id_ordem_compra_integracao     numeric,
    peso_origem                    numeric,
    rendimento_negociado           numeric,
    rendimento_real                numeric,
    quebra_peso_viagem_cb          numeric,
    quebra_sobra_cb                numeric,
    prejuizo_lucro_lote            numeric,
    observacao_transporte          varchar(4000),
    aumento_diminuicao_custo       numeric,
    id_entidade_responsavel_abate  numeric,
    prioridade_solicitacao         numeric(1),
    id_preco_originacao            numeric,
    justificativa_acima_tabela     varchar(4000),
    id_propriedade_rural_receb     numeric,
    id_entidade_proprietario_receb numeric,
    negociacao_mercado_futuro      numeric(1),
    situacao_negociacao_m_futuro   varchar(1),
    resposta_negociacao_m_futuro   timestamp(0) without time zone,
    justifica_recusa_negociacao    varchar(4000),
    tipo_registro                  varchar(1) NOT NULL DEFAULT 'C',
    data_validade                  timestamp(0) without time zone,
    id_ordem_recebimento           numeric,
    id_modifica_oc                 numeric,
    pdf_aceite_negociacao_m_futuro bytea
);
CREATE INDEX ordem_compra_gado_abate ON korva_pec.ordem_compra_gado (codigo_empresa, data_abate);

CREATE SEQUENCE korva_pec.sq_item_ordem_compra_gado;
CREATE TABLE korva_pec.item_ordem_compra_gado (
    id_item_ordem_compra_gado numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado      numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_especie_gado           numeric NOT NULL,
    quantidade                numeric,
    peso_medio                numeric,
    valor_pauta               numeric,
    valor_arroba              numeric,
    forma_pagamento           varchar(2) DEFAULT 'VI',
    id_raca                   numeric,
    observacao                varchar(4000),
    justificativa             varchar(4000),
    usuario_criacao           varchar(30),
    data_criacao              timestamp(0) without time zone,
    situacao                  varchar(2) DEFAULT 'O',
    aliquota_comissao         numeric
);
CREATE INDEX item_ordem_compra_gado_ordem ON korva_pec.item_ordem_compra_gado (id_ordem_compra_gado);

-- A change request of an approved order (opened by "Modificar", approved when the order's
-- detail window closes).
CREATE SEQUENCE korva_pec.sq_modifica_oc;
CREATE TABLE korva_pec.modifica_oc (
    id_modifica_oc       numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    situacao_anterior    varchar(2) NOT NULL,
    usuario              varchar(30) NOT NULL,
    data                 timestamp(0) without time zone NOT NULL,
    usuario_aprovacao    varchar(30),
    data_aprovacao       timestamp(0) without time zone
);
CREATE INDEX modifica_oc_ordem ON korva_pec.modifica_oc (id_ordem_compra_gado);
