-- What a change request of an approved order changed in its items and its payment terms.
CREATE SEQUENCE korva_pec.sq_modifica_oc_item;
CREATE TABLE korva_pec.modifica_oc_item (
    id_modifica_oc_item       numeric NOT NULL PRIMARY KEY,
    id_modifica_oc            numeric NOT NULL REFERENCES korva_pec.modifica_oc,
    id_ordem_compra_gado      numeric NOT NULL,
    id_item_ordem_compra_gado numeric,
    id_especie_gado           numeric,
    quantidade                numeric,
    peso_medio                numeric,
    valor_arroba              numeric,
    tipo_operacao             varchar(1)
);
CREATE INDEX modifica_oc_item_ordem ON korva_pec.modifica_oc_item (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_modifica_oc_prazo;
CREATE TABLE korva_pec.modifica_oc_prazo (
    id_modifica_oc_prazo numeric NOT NULL PRIMARY KEY,
    id_modifica_oc       numeric NOT NULL REFERENCES korva_pec.modifica_oc,
    id_ordem_compra_gado numeric NOT NULL,
    dias                 numeric,
    percentual           numeric,
    tipo_operacao        varchar(1)
);
CREATE INDEX modifica_oc_prazo_ordem ON korva_pec.modifica_oc_prazo (id_ordem_compra_gado);
