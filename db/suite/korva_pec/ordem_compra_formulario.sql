-- What the printed order form shows of the rancher and the property, and the company's
-- acceptance text printed at its foot (kept with the company's purchase-order parameters).
ALTER TABLE korva_pec.pecuarista
    ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS cnpj        varchar(18),
    ADD COLUMN IF NOT EXISTS cpf_cnpj    varchar(18);

ALTER TABLE korva_pec.propriedade_rural
    ADD COLUMN IF NOT EXISTS endereco           varchar(100),
    ADD COLUMN IF NOT EXISTS numero             varchar(10),
    ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);

ALTER TABLE korva_pec.parametro_ordem_compra_gado
    ADD COLUMN IF NOT EXISTS termo_de_aceite varchar(4000);

-- The approval layout prints the base price and negotiation margin of each species in the
-- order's origination table.
ALTER TABLE korva_pec.preco_originacao_item ADD COLUMN IF NOT EXISTS valor_base numeric;
ALTER TABLE korva_pec.preco_originacao_item
    ADD COLUMN IF NOT EXISTS valor_margem_negociacao numeric;
