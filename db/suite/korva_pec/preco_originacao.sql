-- Purchase price tables of a company (situacao A active), valid from vigencia_inicial to
-- vigencia_final, with one price per species; a closed table (encerrada 1) no longer applies.
CREATE SEQUENCE korva_pec.sq_preco_originacao;
CREATE TABLE korva_pec.preco_originacao (
    id_preco_originacao numeric NOT NULL PRIMARY KEY,
    codigo_empresa      numeric(4) NOT NULL,
    descricao           varchar(100),
    situacao            varchar(1) NOT NULL DEFAULT 'A',
    encerrada           numeric(1) DEFAULT 0,
    vigencia_inicial    timestamp(0) without time zone NOT NULL,
    vigencia_final      timestamp(0) without time zone NOT NULL
);
CREATE INDEX preco_originacao_empresa ON korva_pec.preco_originacao (codigo_empresa, vigencia_inicial);

CREATE SEQUENCE korva_pec.sq_preco_originacao_item;
CREATE TABLE korva_pec.preco_originacao_item (
    id_preco_originacao_item numeric NOT NULL PRIMARY KEY,
    id_preco_originacao      numeric NOT NULL REFERENCES korva_pec.preco_originacao,
    id_especie_gado          numeric NOT NULL REFERENCES korva_pec.especie_gado,
    valor_arroba             numeric NOT NULL
);
CREATE INDEX preco_originacao_item_tabela ON korva_pec.preco_originacao_item (id_preco_originacao);
