-- Entity types (5 rancher, 6 livestock assessor, ...) and the types each entity holds: an
-- entity is offered as an assessor or a rancher only when it is related to that type.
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
CREATE INDEX relacionamento_entidade_tipo ON korva_ven.relacionamento_entidade (id_tipo_entidade);
