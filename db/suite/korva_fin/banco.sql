-- Banks by their clearing code.
CREATE TABLE korva_fin.banco (
    codigo_banco numeric NOT NULL PRIMARY KEY,
    descricao    varchar(100) NOT NULL
);
