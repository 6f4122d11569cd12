-- Entities: owners (ranchers), assessors, carriers and other parties of the suite.
CREATE SEQUENCE korva_ven.sq_entidade;
CREATE TABLE korva_ven.entidade (
    id_entidade      numeric NOT NULL PRIMARY KEY,
    codigo_entidade  numeric NOT NULL,
    nome             varchar(100) NOT NULL,
    tipo_entidade    varchar(1) NOT NULL DEFAULT 'F' CHECK (tipo_entidade IN ('F', 'J')),
    cpf_cnpj         varchar(18),
    rg_inscricao     varchar(20),
    habilitado_ue    numeric(1) NOT NULL DEFAULT 0,
    ativa            numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
    UNIQUE (codigo_entidade)
);
