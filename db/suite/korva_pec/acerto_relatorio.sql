-- What the settlement statement reads beyond the settlement itself: the cattle items of the
-- settlements' invoices (with the state fund unit prices), the foetus weighings of a lot, the
-- commission and freight entries of an entity's current account, the transit-permit (GTA)
-- value of a receipt, the company's fund rates, the entry invoice's TFSA discount and the
-- starting month of an age class.

-- Cattle items of an invoice by species, with the unit prices the state funds are charged on.
CREATE SEQUENCE korva_pec.sq_item_especie_nota;
CREATE TABLE korva_pec.item_especie_nota (
    id_item_especie_nota        numeric NOT NULL PRIMARY KEY,
    id_nota_entrada             numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    id_especie_gado             numeric REFERENCES korva_pec.especie_gado,
    quantidade                  numeric NOT NULL,
    valor_unitario              numeric,
    valor_unit_pauta_fundepec   numeric,
    valor_unit_pauta_fundeinfra numeric
);
CREATE INDEX item_especie_nota_nota ON korva_pec.item_especie_nota (id_nota_entrada);

-- Foetuses weighed at slaughter; a reversed weighing keeps its row with data_estorno set.
CREATE SEQUENCE korva_pec.sq_pesagem_feto;
CREATE TABLE korva_pec.pesagem_feto (
    id_pesagem_feto numeric NOT NULL PRIMARY KEY,
    id_lote_abate   numeric NOT NULL REFERENCES korva_pec.lote_abate,
    sequencia_abate numeric,
    peso            numeric NOT NULL,
    tara            numeric NOT NULL DEFAULT 0,
    data_pesagem    timestamp(0) without time zone,
    data_estorno    timestamp(0) without time zone
);
CREATE INDEX pesagem_feto_lote ON korva_pec.pesagem_feto (id_lote_abate);

-- Entries of an entity's current account: commission ("CG", brokers, entity type 10) and
-- freight ("FG", carriers, entity type 7) of a settlement, credit ("C") or debit ("D"); an
-- entry already billed on an exit invoice carries its key.
CREATE SEQUENCE korva_fin.sq_conta_corrente_lancamento;
CREATE TABLE korva_fin.conta_corrente_lancamento (
    id_conta_corrente_lancamento numeric NOT NULL PRIMARY KEY,
    id_entidade                  numeric NOT NULL REFERENCES korva_ven.entidade,
    tipo_entidade                numeric NOT NULL,
    tipo_lancamento              varchar(2) NOT NULL,
    debito_credito               varchar(1) NOT NULL CHECK (debito_credito IN ('C', 'D')),
    valor                        numeric NOT NULL,
    data_lancamento              timestamp(0) without time zone,
    id_acerto                    numeric REFERENCES korva_pec.acerto,
    id_nota_saida                numeric
);
CREATE INDEX conta_corrente_lancamento_acerto ON korva_fin.conta_corrente_lancamento (id_acerto);

-- The transit permit's fee paid on a receipt.
ALTER TABLE korva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS valor_gta numeric;

-- The state funds' rates of a company (percent of the price table's value).
ALTER TABLE korva_pec.parametros
    ADD COLUMN IF NOT EXISTS aliquota_fundepec   numeric,
    ADD COLUMN IF NOT EXISTS aliquota_fundeinfra numeric;

-- The animal-health fee discounted on an entry invoice.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS desconto_tfsa numeric;

-- The age in months an age class starts at.
ALTER TABLE korva_pec.idade ADD COLUMN IF NOT EXISTS mes_inicial numeric;
