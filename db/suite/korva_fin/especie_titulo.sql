-- Species of payable titles (bill, invoice, receipt...).
CREATE TABLE korva_fin.especie_titulo (
    sequencial_especie_titulo numeric NOT NULL PRIMARY KEY,
    codigo_especie            varchar(10) NOT NULL UNIQUE,
    descricao                 varchar(60) NOT NULL
);
