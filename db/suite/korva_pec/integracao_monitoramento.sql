-- Keys of the rural-property monitoring service kept on the local registers: the service's
-- main API row per company's purchase parameters, and the property, link and rancher keys the
-- service gave back.
ALTER TABLE korva_pec.parametro_ordem_compra_gado ADD COLUMN niceplanet_id_api numeric;
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN codigo_fazenda_integracao varchar(60);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN id_integracao_vinculo varchar(60);
ALTER TABLE korva_pec.pecuarista ADD COLUMN id_integracao varchar(60);
