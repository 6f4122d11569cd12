-- What a collection guide pays beside the tax (freight, the tax-table ICMS, the fee and the
-- credit taken), and the entry invoice's ICMS and operation nature that the guide list shows.
ALTER TABLE korva_pec.ordem_compra_guia_rec_icms
    ADD COLUMN IF NOT EXISTS valor_pagamento numeric,
    ADD COLUMN IF NOT EXISTS frete numeric,
    ADD COLUMN IF NOT EXISTS icms_pauta numeric,
    ADD COLUMN IF NOT EXISTS taxa numeric,
    ADD COLUMN IF NOT EXISTS aproveitamento numeric;
ALTER TABLE korva_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS valor_icms numeric,
    ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
