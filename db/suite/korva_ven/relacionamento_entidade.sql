-- Roles of entities: the entity types (5 rancher, 6 cattle assessor, ...) and which entity
-- holds which role; v_entidade is the entity list the searches read.
CREATE TABLE korva_ven.tipo_entidade (
    id_tipo_entidade     numeric NOT NULL PRIMARY KEY,
    codigo_tipo_entidade numeric NOT NULL UNIQUE,
    descricao            varchar(60) NOT NULL
);

CREATE TABLE korva_ven.relacionamento_entidade (
    id_entidade      numeric NOT NULL REFERENCES korva_ven.entidade,
    id_tipo_entidade numeric NOT NULL REFERENCES korva_ven.tipo_entidade,
    PRIMARY KEY (id_entidade, id_tipo_entidade)
);

CREATE VIEW korva_ven.v_entidade AS
    SELECT id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, ativa
      FROM korva_ven.entidade;
