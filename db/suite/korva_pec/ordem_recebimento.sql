-- Where the cattle of a receiving order (an order row of type 'R') came from: tipo_procedencia
-- C names the owner entity, any other type the typed text in procedencia.
ALTER TABLE korva_pec.ordem_compra_gado
    ADD COLUMN IF NOT EXISTS tipo_procedencia varchar(1),
    ADD COLUMN IF NOT EXISTS procedencia varchar(200);
