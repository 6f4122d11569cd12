-- Carcass typifications and qualities, the company's discount lines by weight class,
-- typification and quality, and the lines applied to one order.
CREATE TABLE korva_pec.tipificacao_gado (
    id_tipificacao_gado numeric NOT NULL PRIMARY KEY,
    descricao           varchar(100) NOT NULL
);

CREATE TABLE korva_pec.qualidade_carcaca (
    id_qualidade_carcaca numeric NOT NULL PRIMARY KEY,
    descricao            varchar(100) NOT NULL
);

ALTER TABLE korva_pec.classificacao_pesagem
    ADD COLUMN IF NOT EXISTS id_especie_gado numeric,
    ADD COLUMN IF NOT EXISTS peso_inicial numeric,
    ADD COLUMN IF NOT EXISTS peso_final numeric;

CREATE SEQUENCE korva_pec.sq_tabela_desconto;
CREATE TABLE korva_pec.tabela_desconto (
    id_tabela_desconto       numeric NOT NULL PRIMARY KEY,
    codigo_empresa           numeric(4) NOT NULL,
    id_classificacao_pesagem numeric NOT NULL REFERENCES korva_pec.classificacao_pesagem,
    id_tipificacao_gado      numeric NOT NULL REFERENCES korva_pec.tipificacao_gado,
    id_qualidade_carcaca     numeric NOT NULL REFERENCES korva_pec.qualidade_carcaca,
    percentual_desconto      numeric NOT NULL DEFAULT 0
        CHECK (percentual_desconto BETWEEN 0 AND 100)
);

CREATE SEQUENCE korva_pec.sq_ordem_compra_tabela_descont;
CREATE TABLE korva_pec.ordem_compra_tabela_desconto (
    id_oc_tabela_desconto numeric NOT NULL PRIMARY KEY,
    id_tabela_desconto    numeric NOT NULL REFERENCES korva_pec.tabela_desconto,
    id_ordem_compra_gado  numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    percentual_desconto   numeric CHECK (percentual_desconto BETWEEN 0 AND 100),
    data_criacao          timestamp(0) without time zone,
    usuario_criacao       varchar(30),
    data_alteracao        timestamp(0) without time zone,
    usuario_alteracao     varchar(30)
);
CREATE INDEX ordem_compra_tabela_desconto_ordem
    ON korva_pec.ordem_compra_tabela_desconto (id_ordem_compra_gado);
