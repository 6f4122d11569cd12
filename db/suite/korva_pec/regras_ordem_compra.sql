-- Settings the order save rules read: the days a slaughter date may lie away from today, the
-- approval state of a property block (A approved: the block no longer holds) and the suite's
-- traceability switch.
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS dias_limite_abate numeric;
ALTER TABLE korva_pec.historico_bloqueio_propriedade
    ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS utiliza_rastreabilidade numeric(1);
-- The owner's state, when the property has no city to take it from.
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS uf varchar(2);
-- When a lot was closed in the slaughter schedule (its pay and weights are then fixed).
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS data_fechamento timestamp(0) without time zone;
