-- Transport plans of the cattle of a purchase order; a plan with a closing date is finished.
CREATE SEQUENCE korva_pec.sq_transporte_animal;
CREATE TABLE korva_pec.transporte_animal (
    id_transporte_animal numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado
                             ON DELETE CASCADE,
    data_planejamento    timestamp(0) without time zone,
    data_encerramento    timestamp(0) without time zone
);
CREATE INDEX transporte_animal_ordem ON korva_pec.transporte_animal (id_ordem_compra_gado);
