-- Columns the order detail window reads from tables other windows own: employee rights,
-- rancher data, destinations, routes, settlement flags, carcass release and the settings.
ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS username varchar(30),
    ADD COLUMN IF NOT EXISTS id_entidade numeric,
    ADD COLUMN IF NOT EXISTS data_demissao timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS permissao_ordem_compra_gado numeric(1),
    ADD COLUMN IF NOT EXISTS permite_alterar_precos_lote numeric(1),
    ADD COLUMN IF NOT EXISTS cancelar_ordem_compra_gado numeric(1),
    ADD COLUMN IF NOT EXISTS altera_tab_desconto_gado numeric(1);

-- destaca_funrural: 1 shows the Funrural discount; tipo_pessoa F natural, J legal person;
-- previdencia_contribuicao I individual contributor, S special insured.
ALTER TABLE korva_pec.pecuarista
    ADD COLUMN IF NOT EXISTS destaca_funrural numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
    ADD COLUMN IF NOT EXISTS previdencia_contribuicao varchar(1);

-- tipo_destino P: procedence of purchased cattle.
ALTER TABLE korva_pec.destino_abate
    ADD COLUMN IF NOT EXISTS tipo_destino varchar(1) DEFAULT 'P',
    ADD COLUMN IF NOT EXISTS ativo numeric(1),
    ADD COLUMN IF NOT EXISTS rastreado numeric(1);

ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS roteiro varchar(4000);

ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS encerrado numeric(1) DEFAULT 0;

ALTER TABLE korva_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS liberado_entrada numeric(1) DEFAULT 0;

ALTER TABLE korva_pec.parametros
    ADD COLUMN IF NOT EXISTS utiliza_aliquota_desconto numeric(1),
    ADD COLUMN IF NOT EXISTS descricao_funrural varchar(60),
    ADD COLUMN IF NOT EXISTS empenho_adiantamento_icms numeric,
    ADD COLUMN IF NOT EXISTS utiliza_motivo_reclassificacao numeric(1),
    ADD COLUMN IF NOT EXISTS imprime_inss numeric(1),
    ADD COLUMN IF NOT EXISTS funcao varchar(30),
    ADD COLUMN IF NOT EXISTS impr_frete_comiss_despesa_gta numeric(1),
    ADD COLUMN IF NOT EXISTS pesagem_item_recebimento numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_workflow_preco_acerto numeric(1),
    ADD COLUMN IF NOT EXISTS forma_controle_workflow_acerto varchar(1),
    ADD COLUMN IF NOT EXISTS validar_especie_negociada_oc numeric(1),
    ADD COLUMN IF NOT EXISTS funrural_pessoa_fisica numeric,
    ADD COLUMN IF NOT EXISTS funrural_pessoa_juridica numeric,
    ADD COLUMN IF NOT EXISTS descricao_campo_fundepec varchar(60),
    ADD COLUMN IF NOT EXISTS descricao_campo_fundeinfra varchar(60),
    ADD COLUMN IF NOT EXISTS informar_animais_mortos numeric(1),
    ADD COLUMN IF NOT EXISTS digita_funrural_ordem_compra numeric(1);

-- Suite switches the detail window reads; the three currencies a purchase may use.
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS utiliza_ordem_recebimento numeric(1),
    ADD COLUMN IF NOT EXISTS gera_faturamento_ordem_compra numeric(1),
    ADD COLUMN IF NOT EXISTS moeda_nacional numeric,
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric,
    ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric;
