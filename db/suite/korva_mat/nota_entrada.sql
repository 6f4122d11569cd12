-- Entry invoices (purchases received), by supplier entity.
CREATE SEQUENCE korva_mat.sq_nota_entrada;
CREATE TABLE korva_mat.nota_entrada (
    id_nota_entrada        numeric NOT NULL PRIMARY KEY,
    codigo_empresa         numeric(4) NOT NULL,
    numero_nota            numeric NOT NULL,
    serie                  varchar(3),
    data_emissao           timestamp(0) without time zone,
    id_entidade_fornecedor numeric NOT NULL REFERENCES korva_ven.entidade,
    valor_total            numeric
);
