-- What a cattle purchase order refers to: the rancher record of an owner, rural properties
-- with their distances and block history, slaughter destinations, truck weighings, the
-- company's purchase parameters, who may approve orders, and settlements with their invoices.

-- The rancher record of an owner entity; previdencia I individual contributor, S special insured.
CREATE TABLE korva_pec.pecuarista (
    id_entidade numeric NOT NULL PRIMARY KEY REFERENCES korva_ven.entidade,
    previdencia varchar(1) CHECK (previdencia IN ('I', 'S'))
);

CREATE SEQUENCE korva_pec.sq_propriedade_rural;
CREATE TABLE korva_pec.propriedade_rural (
    id_propriedade_rural     numeric NOT NULL PRIMARY KEY,
    descricao                varchar(100) NOT NULL,
    id_entidade_proprietario numeric REFERENCES korva_ven.entidade,
    cep                      varchar(8) REFERENCES korva_fin.cep,
    numero_car               varchar(60),
    cnpj_propriedade         varchar(18),
    latitude                 numeric,
    longitude                numeric,
    ativa                    numeric(1) NOT NULL DEFAULT 1
);

-- Road distance of a property to a company's plant, dirt road and paved, in km.
CREATE TABLE korva_pec.propriedade_rural_distancia (
    id_propriedade_rural numeric NOT NULL REFERENCES korva_pec.propriedade_rural,
    codigo_empresa       numeric(4) NOT NULL,
    distancia_terra      numeric NOT NULL DEFAULT 0,
    distancia_asfalto    numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (id_propriedade_rural, codigo_empresa)
);

-- Blocks and releases of a property; the latest row (greatest data) is in force.
CREATE SEQUENCE korva_pec.sq_historico_bloqueio_propriedade;
CREATE TABLE korva_pec.historico_bloqueio_propriedade (
    id_historico_bloqueio numeric NOT NULL PRIMARY KEY,
    id_propriedade_rural  numeric NOT NULL REFERENCES korva_pec.propriedade_rural,
    data                  timestamp(0) without time zone NOT NULL,
    situacao              varchar(1) NOT NULL CHECK (situacao IN ('B', 'L')),
    motivo                varchar(4000),
    usuario               varchar(30)
);
CREATE INDEX historico_bloqueio_propriedade_prop
    ON korva_pec.historico_bloqueio_propriedade (id_propriedade_rural, data);

CREATE TABLE korva_pec.destino_abate (
    id_destino_abate             numeric NOT NULL PRIMARY KEY,
    sigla                        varchar(10) NOT NULL,
    descricao                    varchar(100) NOT NULL,
    exige_conferencia_assinatura numeric(1) NOT NULL DEFAULT 0
);

-- Truck weighings of an order's cattle at the plant (one per trip).
CREATE SEQUENCE korva_pec.sq_pesagem_gado;
CREATE TABLE korva_pec.pesagem_gado (
    id_pesagem_gado      numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data                 timestamp(0) without time zone,
    placa                varchar(8),
    peso_bruto           numeric,
    peso_tara            numeric,
    peso_liquido         numeric
);
CREATE INDEX pesagem_gado_ordem ON korva_pec.pesagem_gado (id_ordem_compra_gado);

-- Monitoring results of an order's properties; the latest one is the order's status.
CREATE SEQUENCE korva_pec.sq_monitoramento_ordem_compra;
CREATE TABLE korva_pec.monitoramento_ordem_compra (
    id_monitoramento     numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data                 timestamp(0) without time zone NOT NULL,
    status               varchar(30) NOT NULL
);
CREATE INDEX monitoramento_ordem_compra_ordem
    ON korva_pec.monitoramento_ordem_compra (id_ordem_compra_gado, data);

-- Purchase settings of a company (a company without a row lists no orders).
CREATE TABLE korva_pec.parametros (
    codigo_empresa                  numeric(4) NOT NULL PRIMARY KEY,
    filtra_ordem_fechada            numeric(1) NOT NULL DEFAULT 0,
    aprovacao_ordem_compra          numeric(1) NOT NULL DEFAULT 0,
    bloq_negociacao_oc_aprovada     numeric(1) NOT NULL DEFAULT 0,
    imprime_despesas_acessorias_oc  numeric(1) NOT NULL DEFAULT 0,
    utiliza_validade_oc             numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE korva_pec.parametro_ordem_compra_gado (
    codigo_empresa                 numeric(4) NOT NULL PRIMARY KEY,
    categoria_entrada_ct           numeric,
    unidade_compra                 varchar(1),
    visualiza_compra_transferencia numeric(1),
    utiliza_liberacao_preco        numeric(1),
    programa_bonus                 numeric(1),
    valida_cadast_ambiental_rural  numeric(1),
    informar_comprador_oc          numeric(1),
    controle_desconto              numeric(1),
    conta_bancaria_favorecido      numeric(1),
    utiliza_fechamento_previsao    numeric(1),
    utiliza_integracao_niceplanet  numeric(1),
    niceplanet_codigo_unidade      varchar(30),
    visualiza_negociacao_peso_vivo numeric(1),
    validar_cota_oc                numeric(1),
    validar_cota_metodo            varchar(1),
    cota_abate_data_digitacao      numeric(1),
    aprovacao_preco_acima_wf       numeric(1),
    segmentar_acerto_vivo_destino  numeric(1),
    aceite_negociacao_futura       numeric(1),
    negociacao_peso_vivo_lote      numeric(1),
    informar_guia_recolhimento     numeric(1)
);

-- Users who may approve the purchase orders of a company.
CREATE TABLE korva_pec.permissao_aprovacao (
    codigo_empresa numeric(4) NOT NULL,
    usuario        varchar(30) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
-- A rights table: users read it, only the owner account maintains it.
REVOKE INSERT, UPDATE, DELETE ON korva_pec.permissao_aprovacao FROM korva_usuario;

-- Settlements of orders and the invoices they were settled with (tipo_nota C: a counter-note).
CREATE SEQUENCE korva_pec.sq_acerto;
CREATE TABLE korva_pec.acerto (
    id_acerto            numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    codigo_empresa       numeric(4) NOT NULL,
    data_acerto          timestamp(0) without time zone,
    valor_total          numeric
);
CREATE INDEX acerto_ordem ON korva_pec.acerto (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_acerto_nota_fiscal;
CREATE TABLE korva_pec.acerto_nota_fiscal (
    id_acerto_nota_fiscal numeric NOT NULL PRIMARY KEY,
    id_acerto             numeric NOT NULL REFERENCES korva_pec.acerto,
    id_nota_entrada       numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    tipo_nota             varchar(1) NOT NULL DEFAULT 'E'
);
CREATE INDEX acerto_nota_fiscal_acerto ON korva_pec.acerto_nota_fiscal (id_acerto);
