-- What the receiving tab of the order detail window lists: a receipt's number, procedence,
-- truck and checker, the cattle received per species, and the species of a producer invoice.
ALTER TABLE korva_pec.recebimento_gado
    ADD COLUMN IF NOT EXISTS numero_recebimento numeric,
    ADD COLUMN IF NOT EXISTS procedencia varchar(200),
    ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric,
    ADD COLUMN IF NOT EXISTS placa_caminhao varchar(8),
    ADD COLUMN IF NOT EXISTS conferente varchar(60),
    ADD COLUMN IF NOT EXISTS observacao varchar(4000);

CREATE SEQUENCE korva_pec.sq_item_recebimento_gado;
CREATE TABLE korva_pec.item_recebimento_gado (
    id_item_recebimento_gado numeric NOT NULL PRIMARY KEY,
    id_recebimento_gado      numeric NOT NULL REFERENCES korva_pec.recebimento_gado,
    id_especie_gado          numeric,
    quantidade               numeric
);
CREATE INDEX item_recebimento_gado_receb ON korva_pec.item_recebimento_gado (id_recebimento_gado);

ALTER TABLE korva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS id_especie_gado numeric;
