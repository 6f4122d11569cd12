-- The slaughter lots a settlement covers.
CREATE TABLE korva_pec.acerto_lote (
    id_acerto     numeric NOT NULL REFERENCES korva_pec.acerto,
    id_lote_abate numeric NOT NULL REFERENCES korva_pec.lote_abate,
    PRIMARY KEY (id_acerto, id_lote_abate)
);
CREATE INDEX acerto_lote_lote ON korva_pec.acerto_lote (id_lote_abate);
