-- What the carcass weighing of a slaughter lot reads and writes: the planned and dead head
-- counts of a lot, the species' single-weighing flag, active weight classes, typifications and
-- qualities, the slaughter record of each animal, the pens of a lot and the company settings of
-- the dead-animal typifications and the half-carcass grading.
ALTER TABLE korva_pec.lote_abate
    ADD COLUMN IF NOT EXISTS quantidade_prevista numeric,
    ADD COLUMN IF NOT EXISTS qtde_mortos_viagem numeric,
    ADD COLUMN IF NOT EXISTS qtde_mortos_sequestro numeric;

ALTER TABLE korva_pec.especie_gado
    ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1,
    -- the species' weighing mode: 'U' when a carcass is weighed whole, once
    ADD COLUMN IF NOT EXISTS pesagem_unica varchar(1);

ALTER TABLE korva_pec.classificacao_pesagem
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
    ADD COLUMN IF NOT EXISTS id_especie_gado numeric,
    ADD COLUMN IF NOT EXISTS peso_inicial numeric,
    ADD COLUMN IF NOT EXISTS peso_final numeric,
    ADD COLUMN IF NOT EXISTS renegociar numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;
CREATE INDEX IF NOT EXISTS classificacao_pesagem_especie
    ON korva_pec.classificacao_pesagem (id_especie_gado, peso_inicial);

-- graxaria 1: a grease-plant destination (condemned carcasses).
ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1,
    ADD COLUMN IF NOT EXISTS graxaria numeric(1) DEFAULT 0;

-- The slaughter record of one animal, linked to its carcass weighing.
ALTER TABLE korva_pec.registro_abate
    ADD COLUMN IF NOT EXISTS id_carcaca_pesagem numeric,
    ADD COLUMN IF NOT EXISTS sequencia_abate numeric,
    ADD COLUMN IF NOT EXISTS id_especie numeric,
    ADD COLUMN IF NOT EXISTS id_qualidade numeric,
    ADD COLUMN IF NOT EXISTS id_qualidade_b numeric,
    ADD COLUMN IF NOT EXISTS id_tipificacao numeric,
    ADD COLUMN IF NOT EXISTS id_tipificacao_b numeric;
CREATE INDEX IF NOT EXISTS registro_abate_carcaca
    ON korva_pec.registro_abate (id_carcaca_pesagem);

-- The pens a lot was received in: heads received alive and heads found dead.
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_lote_abate_curral;
CREATE TABLE IF NOT EXISTS korva_pec.lote_abate_curral (
    id_lote_abate_curral numeric NOT NULL PRIMARY KEY,
    id_lote_abate        numeric NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    curral               varchar(20),
    quantidade           numeric,
    quantidade_morto     numeric
);
CREATE INDEX IF NOT EXISTS lote_abate_curral_lote ON korva_pec.lote_abate_curral (id_lote_abate);

ALTER TABLE korva_pec.parametros
    ADD COLUMN IF NOT EXISTS tipificacao_mortos numeric,
    ADD COLUMN IF NOT EXISTS tipificacao_sequestro numeric,
    ADD COLUMN IF NOT EXISTS utiliza_desclassificacao_banda numeric(1),
    ADD COLUMN IF NOT EXISTS informar_animais_mortos numeric(1),
    ADD COLUMN IF NOT EXISTS funcao varchar(30);
