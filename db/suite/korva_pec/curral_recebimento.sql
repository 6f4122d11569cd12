-- The pens the cattle of a receipt item were put in, and the slaughter lot each pen is allocated
-- to by the day's slaughter schedule. A pen without a lot is not yet allocated.

-- curral is the pen's number as the yard names it.
ALTER TABLE korva_pec.lote_abate_curral
    ALTER COLUMN id_lote_abate DROP NOT NULL,
    ADD COLUMN IF NOT EXISTS id_item_recebimento_gado numeric
        REFERENCES korva_pec.item_recebimento_gado ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS observacao varchar(200);
CREATE INDEX IF NOT EXISTS lote_abate_curral_item
    ON korva_pec.lote_abate_curral (id_item_recebimento_gado);

-- Grease-plant typifications (condemned carcasses) are left out of the price lines.
ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN IF NOT EXISTS graxaria numeric(1) NOT NULL DEFAULT 0;
