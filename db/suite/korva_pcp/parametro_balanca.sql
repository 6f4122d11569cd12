-- Peripherals of a workstation (estacao, its name in upper case) of a company: here the serial
-- barcode reader's port and line settings. Maintained by the suite's parameter windows.
CREATE TABLE korva_pcp.parametro_balanca (
    codigo_empresa        numeric(4) NOT NULL REFERENCES korva_fis.empresa,
    estacao               varchar(60) NOT NULL,
    porta_leitor          varchar(60),
    bits_segundos_leitor  numeric(6),
    bits_dados_leitor     numeric(1),
    bits_parada_leitor    numeric(2,1),
    paridade_leitor       varchar(20),
    controle_fluxo_leitor varchar(20),
    PRIMARY KEY (codigo_empresa, estacao)
);
