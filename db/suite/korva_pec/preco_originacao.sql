-- Origination price tables of a company: per species a base price and the margin a buyer may
-- negotiate above it, in force between two dates.
CREATE SEQUENCE korva_pec.sq_preco_originacao;
CREATE TABLE korva_pec.preco_originacao (
    id_preco_originacao numeric NOT NULL PRIMARY KEY,
    codigo_empresa      numeric(4) NOT NULL,
    descricao           varchar(100),
    situacao            varchar(1) NOT NULL DEFAULT 'A',
    encerrada           numeric(1) DEFAULT 0,
    vigencia_inicial    timestamp(0) without time zone,
    vigencia_final      timestamp(0) without time zone
);

CREATE SEQUENCE korva_pec.sq_preco_originacao_item;
CREATE TABLE korva_pec.preco_originacao_item (
    id_preco_originacao_item numeric NOT NULL PRIMARY KEY,
    id_preco_originacao      numeric NOT NULL REFERENCES korva_pec.preco_originacao,
    id_especie_gado          numeric NOT NULL,
    valor_base               numeric,
    valor_margem_negociacao  numeric,
    UNIQUE (id_preco_originacao, id_especie_gado)
);
