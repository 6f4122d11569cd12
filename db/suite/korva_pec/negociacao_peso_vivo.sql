-- Occurrences noted on a slaughter record (bruises, condemned parts, ...), with the kilograms they
-- take off the lot's farm weight in the live-weight negotiation. Written IF NOT EXISTS: the
-- slaughter slips read the same table.
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_registro_abate_ocorrencia;
CREATE TABLE IF NOT EXISTS korva_pec.registro_abate_ocorrencia (
    id_registro_abate_ocorrencia numeric NOT NULL PRIMARY KEY,
    id_registro_abate            numeric NOT NULL REFERENCES korva_pec.registro_abate ON DELETE CASCADE,
    descricao                    varchar(200)
);
ALTER TABLE korva_pec.registro_abate_ocorrencia
    ADD COLUMN IF NOT EXISTS desconto_quilos numeric;
CREATE INDEX IF NOT EXISTS registro_abate_ocorrencia_registro
    ON korva_pec.registro_abate_ocorrencia (id_registro_abate);
