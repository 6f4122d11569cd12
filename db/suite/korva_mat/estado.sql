-- States of the federation with the ICMS rate on cattle.
CREATE TABLE korva_mat.estado (
    uf                 varchar(2) NOT NULL PRIMARY KEY,
    nome               varchar(60) NOT NULL,
    aliquota_icms_gado numeric
);
