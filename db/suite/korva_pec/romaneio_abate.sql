-- What the text weighing slips read besides the weighings: the slip layouts of the
-- installation, the typification acronym and flags, the species' weighing mode, the slaughter
-- record of a carcass and the sanitary slaughters of a lot (one head each, at its mean weight).
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS layout_romaneio_ordem_compra varchar(20),
    ADD COLUMN IF NOT EXISTS layout_pesagem_carcaca varchar(20);

ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN IF NOT EXISTS sigla varchar(10),
    ADD COLUMN IF NOT EXISTS condenacao numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS desconto numeric,
    ADD COLUMN IF NOT EXISTS graxaria numeric(1) DEFAULT 0;

-- "U": the species is weighed whole, once per carcass.
ALTER TABLE korva_pec.especie_gado
    ADD COLUMN IF NOT EXISTS pesagem_unica varchar(1);

ALTER TABLE korva_pec.carcaca_pesagem
    ADD COLUMN IF NOT EXISTS percentual_desconto_peso numeric;

ALTER TABLE korva_pec.registro_abate
    ADD COLUMN IF NOT EXISTS id_carcaca_pesagem numeric;
CREATE INDEX IF NOT EXISTS registro_abate_carcaca
    ON korva_pec.registro_abate (id_carcaca_pesagem);

CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_abate_sanitario;
CREATE TABLE IF NOT EXISTS korva_pec.abate_sanitario (
    id_abate_sanitario   numeric NOT NULL PRIMARY KEY,
    id_lote_abate        numeric NOT NULL REFERENCES korva_pec.lote_abate,
    id_especie_gado      numeric NOT NULL REFERENCES korva_pec.especie_gado,
    id_tipificacao_gado  numeric REFERENCES korva_pec.tipificacao_gado,
    id_qualidade_carcaca numeric REFERENCES korva_pec.qualidade_carcaca,
    peso_medio           numeric NOT NULL DEFAULT 0,
    data                 timestamp(0) without time zone,
    usuario              varchar(30)
);
CREATE INDEX IF NOT EXISTS abate_sanitario_lote ON korva_pec.abate_sanitario (id_lote_abate);
