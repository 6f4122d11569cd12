-- Stock warehouses. terceiros 2 marks a warehouse holding a third party's stock (the cattle a
-- rancher keeps at the plant), related to that party's entity; a warehouse is usable once it
-- has an address.
CREATE TABLE korva_mat.almoxarifado (
    codigo_almoxarifado     numeric NOT NULL PRIMARY KEY,
    codigo_empresa          numeric(4) NOT NULL,
    descricao               varchar(100) NOT NULL,
    terceiros               numeric(1) NOT NULL DEFAULT 1,
    id_entidade_relacionada numeric REFERENCES korva_ven.entidade,
    ativo                   numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX almoxarifado_entidade ON korva_mat.almoxarifado (id_entidade_relacionada);

CREATE VIEW korva_mat.v_almoxarifado AS
    SELECT codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada
      FROM korva_mat.almoxarifado
     WHERE ativo = 1;

CREATE TABLE korva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado numeric NOT NULL PRIMARY KEY,
    codigo_almoxarifado      numeric NOT NULL REFERENCES korva_mat.almoxarifado,
    descricao                varchar(60) NOT NULL
);
CREATE INDEX endereco_almoxarifado_almox ON korva_mat.endereco_almoxarifado (codigo_almoxarifado);
