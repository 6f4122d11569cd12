-- Commission of cattle assessors: the commission types (how it is computed), the rates per
-- species of a type and the assessor record that names its type.
-- metodo_calculo: P percentage, F fixed value typed per lot; tipo_valor_percentual: E per
-- species, anything else one rate for the whole order.
CREATE SEQUENCE korva_pec.sq_tipo_comissao;
CREATE TABLE korva_pec.tipo_comissao (
    id_tipo_comissao            numeric NOT NULL PRIMARY KEY,
    descricao                   varchar(100) NOT NULL,
    metodo_calculo              varchar(1) NOT NULL DEFAULT 'P' CHECK (metodo_calculo IN ('P', 'F')),
    tipo_valor_percentual       varchar(1),
    alterar_aliquota_negociacao numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE korva_pec.tipo_comissao_especie (
    id_tipo_comissao  numeric NOT NULL REFERENCES korva_pec.tipo_comissao,
    id_especie_gado   numeric NOT NULL REFERENCES korva_pec.especie_gado,
    aliquota_comissao numeric NOT NULL,
    PRIMARY KEY (id_tipo_comissao, id_especie_gado)
);

CREATE TABLE korva_pec.assessor_pecuario (
    id_entidade      numeric NOT NULL PRIMARY KEY REFERENCES korva_ven.entidade,
    id_tipo_comissao numeric REFERENCES korva_pec.tipo_comissao
);
