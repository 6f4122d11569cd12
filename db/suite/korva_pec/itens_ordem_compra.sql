-- What the order items read beyond their own table: the breed code, the species' active flag,
-- the weighing classes of a species per company, and one item per species in an order (the
-- index keeps two users from adding the same species at once).
ALTER TABLE korva_pec.raca ADD COLUMN IF NOT EXISTS codigo_raca varchar(10);
CREATE UNIQUE INDEX IF NOT EXISTS raca_codigo ON korva_pec.raca (codigo_raca);
ALTER TABLE korva_pec.especie_gado ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;
ALTER TABLE korva_pec.classificacao_pesagem ADD COLUMN IF NOT EXISTS id_especie_gado numeric;
ALTER TABLE korva_pec.classificacao_pesagem ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
CREATE INDEX IF NOT EXISTS classificacao_pesagem_especie
    ON korva_pec.classificacao_pesagem (id_especie_gado, codigo_empresa);
CREATE UNIQUE INDEX item_ordem_compra_gado_especie
    ON korva_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado);

-- Grading of item prices: the base price and negotiation margin of a species in an origination
-- table; the share of the ICMS rate due on a tax-table price (0 or NULL: the full rate).
ALTER TABLE korva_pec.preco_originacao_item ADD COLUMN IF NOT EXISTS valor_base numeric;
ALTER TABLE korva_pec.preco_originacao_item
    ADD COLUMN IF NOT EXISTS valor_margem_negociacao numeric;
ALTER TABLE korva_pec.pauta_compra_gado ADD COLUMN IF NOT EXISTS desconto_icms numeric;

-- Settlement flags the items, terms and totals check.
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS cancelado numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS encerrado numeric(1) NOT NULL DEFAULT 0;

-- Funrural profile of a cattle owner and of a property; company switches of items and totals.
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS destaca_funrural numeric(1);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS incidencia_funrural varchar(1);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS aliquota_funrural numeric;
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS aliquota_funrural numeric;
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS validar_especie_negociada_oc numeric(1);
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_fisica numeric;
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_juridica numeric;
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS descricao_funrural varchar(60);
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS imprime_inss numeric(1);
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS empenho_transferencia numeric;
ALTER TABLE korva_pec.parametro_ordem_compra_gado
    ADD COLUMN IF NOT EXISTS acerto_por_idade_animal numeric(1);

-- The employee right to change negotiated values (checked after a re-login).
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS username varchar(30);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_valor_negociado numeric(1);

-- Commitment accounts of the payment terms: term ("PR") and cash ("VI").
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS empenho_a_prazo numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS empenho_a_vista numeric;
