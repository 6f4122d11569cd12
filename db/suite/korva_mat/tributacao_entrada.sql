-- Taxes of an entry invoice: codigo_tipo_imposto 5 IRRF, 11 CSLL; codigo_tipo_tributacao 1
-- withheld from the supplier.
CREATE SEQUENCE korva_mat.sq_tributacao_entrada;
CREATE TABLE korva_mat.tributacao_entrada (
    id_tributacao_entrada  numeric NOT NULL PRIMARY KEY,
    id_nota_entrada        numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    codigo_tipo_imposto    numeric NOT NULL,
    codigo_tipo_tributacao numeric NOT NULL,
    imposto_creditado      numeric
);
CREATE INDEX tributacao_entrada_nota ON korva_mat.tributacao_entrada (id_nota_entrada);
