-- Carriers of cattle.
CREATE TABLE korva_ven.transportadora (
    sequencial_transportadora numeric NOT NULL PRIMARY KEY,
    razao_social              varchar(100) NOT NULL,
    cnpj                      varchar(18),
    id_entidade               numeric REFERENCES korva_ven.entidade
);
