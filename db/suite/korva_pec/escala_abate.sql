-- The day's slaughter schedule: whether a company closes the schedule's order once the first
-- carcass of the day is weighed (1: the lots can no longer be moved from then on).
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS fechamento_escala_abate numeric(1);
