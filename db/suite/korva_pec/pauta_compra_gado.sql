-- Tax table of cattle purchases: the official value per head of a species in a state, which
-- the order items copy as their VALOR_PAUTA.
CREATE TABLE korva_pec.pauta_compra_gado (
    uf              varchar(2) NOT NULL,
    id_especie_gado numeric NOT NULL REFERENCES korva_pec.especie_gado,
    valor           numeric NOT NULL,
    PRIMARY KEY (uf, id_especie_gado)
);
