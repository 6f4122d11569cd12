-- Barcode types of the slips a bank issues; the type of a slip selects the slip-field rows that
-- cut its barcode (config_boleto). codigo_barra_padrao = 1 marks the bank's default type (the
-- lowest key wins when a bank marks two).
CREATE TABLE korva_fin.tipo_codbar (
    id_tipo_codbar      numeric NOT NULL PRIMARY KEY,
    descricao           varchar(100) NOT NULL,
    codigo_banco        numeric NOT NULL REFERENCES korva_fin.banco,
    codigo_barra_padrao numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX tipo_codbar_banco ON korva_fin.tipo_codbar (codigo_banco, codigo_barra_padrao);
