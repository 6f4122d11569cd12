-- Customers of the finance schema: the document (CPF/CNPJ as typed) and state registration.
CREATE TABLE korva_fin.cliente (
    codigo_cliente     numeric NOT NULL PRIMARY KEY,
    nome               varchar(100),
    cgc                varchar(18),
    inscricao_estadual varchar(20)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.cliente TO korva_usuario;
