-- What the price lines of a slaughter lot are read and checked against: the discounts of a
-- weighing class and of a carcass typification, the age bands, the reasons for a changed unit
-- price, the prices released above the quota, the settlement's money columns, the owner bonuses
-- of a lot and the EU flag of a rural property.
ALTER TABLE korva_pec.classificacao_pesagem
    ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1),
    ADD COLUMN IF NOT EXISTS percentual_desconto numeric,
    ADD COLUMN IF NOT EXISTS valor_desconto numeric;

-- The money discount of a class in another currency index than the company's own.
CREATE TABLE korva_pec.classificacao_pesagem_indice (
    id_classificacao_pesagem numeric NOT NULL REFERENCES korva_pec.classificacao_pesagem,
    codigo_indice            numeric NOT NULL REFERENCES korva_fin.indice,
    valor_desconto           numeric NOT NULL,
    PRIMARY KEY (id_classificacao_pesagem, codigo_indice)
);

ALTER TABLE korva_pec.tipificacao_gado ADD COLUMN IF NOT EXISTS desconto numeric;

CREATE TABLE korva_pec.idade (
    id_idade  numeric NOT NULL PRIMARY KEY,
    descricao varchar(60) NOT NULL
);

CREATE SEQUENCE korva_pec.sq_motivo_reclassificacao;
CREATE TABLE korva_pec.motivo_reclassificacao (
    id_motivo_reclassificacao numeric NOT NULL PRIMARY KEY,
    descricao                 varchar(100) NOT NULL
);

-- A unit price above the purchase quota that was released for one price line.
CREATE TABLE korva_pec.lote_abate_preco_liberado (
    id_lote_abate_preco numeric NOT NULL PRIMARY KEY
        REFERENCES korva_pec.lote_abate_preco ON DELETE CASCADE,
    preco_liberado      numeric NOT NULL,
    usuario             varchar(30),
    data_liberacao      timestamp(0) without time zone
);

ALTER TABLE korva_pec.acerto
    ADD COLUMN IF NOT EXISTS valor_despesas numeric,
    ADD COLUMN IF NOT EXISTS valor_adiantamento numeric,
    ADD COLUMN IF NOT EXISTS valor_funrural numeric;

-- Bonus percentages granted to a cattle owner, and the lots they apply to.
CREATE SEQUENCE korva_pec.sq_bonus_pecuarista;
CREATE TABLE korva_pec.bonus_pecuarista (
    id_bonus_pecuarista numeric NOT NULL PRIMARY KEY,
    id_entidade         numeric,
    bonus_fidelidade    numeric,
    bonus_ue            numeric,
    bonus_peso          numeric,
    bonus_acabamento    numeric,
    bonus_idade         numeric
);
CREATE TABLE korva_pec.bonus_pecuarista_lote (
    id_bonus_pecuarista numeric NOT NULL REFERENCES korva_pec.bonus_pecuarista,
    id_lote_abate       numeric NOT NULL REFERENCES korva_pec.lote_abate,
    PRIMARY KEY (id_bonus_pecuarista, id_lote_abate)
);
CREATE INDEX bonus_pecuarista_lote_lote ON korva_pec.bonus_pecuarista_lote (id_lote_abate);

ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS habilitado_ue numeric(1) DEFAULT 0;

-- The currency sign of an index.
ALTER TABLE korva_fin.indice ADD COLUMN IF NOT EXISTS cifra_moeda varchar(5);
