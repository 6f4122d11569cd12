-- One schema per package of the suite's database; the package variables are session settings
-- named after the package (pkg_x.variable). Creating schemas needs the superuser.
RESET ROLE;
CREATE SCHEMA pkg_korva AUTHORIZATION korva;
CREATE SCHEMA pkg_erro AUTHORIZATION korva;
CREATE SCHEMA pkg_rpl AUTHORIZATION korva;
CREATE SCHEMA pkg_ordem_compra_gado AUTHORIZATION korva;
CREATE SCHEMA pkg_lote_abate AUTHORIZATION korva;
CREATE SCHEMA pkg_lote_abate_preco AUTHORIZATION korva;
CREATE SCHEMA pkg_carcaca_pesagem AUTHORIZATION korva;
CREATE SCHEMA pkg_escala_ordem_compra AUTHORIZATION korva;
CREATE SCHEMA pkg_propriedade_rural_distanc AUTHORIZATION korva;
CREATE SCHEMA pkg_ordem_compra_monitoramento AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_korva, pkg_erro, pkg_rpl, pkg_ordem_compra_gado, pkg_lote_abate,
    pkg_lote_abate_preco, pkg_carcaca_pesagem, pkg_escala_ordem_compra,
    pkg_propriedade_rural_distanc, pkg_ordem_compra_monitoramento TO korva_usuario;
SET ROLE korva;
