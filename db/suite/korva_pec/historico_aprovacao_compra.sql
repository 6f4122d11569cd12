-- One row per approval event of a cattle purchase order: AP approved (also the automatic
-- approval of a close), CA an approval undone. Date and user are filled by the database.
CREATE SEQUENCE korva_pec.sq_historico_aprovacao_compra;
CREATE TABLE korva_pec.historico_aprovacao_compra (
    id_historico_aprovacao_compra numeric NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado
                                      ON DELETE CASCADE,
    tipo                          varchar(2) NOT NULL CHECK (tipo IN ('AP', 'CA')),
    data                          timestamp(0) without time zone NOT NULL
                                      DEFAULT LOCALTIMESTAMP(0),
    usuario                       varchar(30) NOT NULL DEFAULT upper(session_user)
);
CREATE INDEX historico_aprovacao_compra_ordem
    ON korva_pec.historico_aprovacao_compra (id_ordem_compra_gado);
