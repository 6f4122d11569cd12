-- Currencies and indexes, cities and postal codes of the finance schema.
CREATE TABLE korva_fin.indice (
    codigo_indice numeric NOT NULL PRIMARY KEY,
    descricao     varchar(60) NOT NULL,
    sigla         varchar(10)
);

CREATE TABLE korva_fin.cidade (
    codigo_cidade numeric NOT NULL PRIMARY KEY,
    nome          varchar(60) NOT NULL,
    uf            varchar(2) NOT NULL,
    codigo_ibge   numeric(7)
);

-- A postal code (eight digits, no hyphen) and the city it lies in.
CREATE TABLE korva_fin.cep (
    cep           varchar(8) NOT NULL PRIMARY KEY,
    logradouro    varchar(100),
    bairro        varchar(60),
    codigo_cidade numeric NOT NULL REFERENCES korva_fin.cidade
);

-- Keys of cities the postal-code lookup adds (the suite's other city keys come from the same
-- sequence, so the two never collide).
CREATE SEQUENCE korva_fin.sq_cidade;
