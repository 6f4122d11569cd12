-- What the graphical slaughter slips of a lot read besides the weighings: the slaughter record's
-- age and cold-room address, the quality occurrences found on the line with their kilogram
-- discounts, the lot's weight discount, the plant-scale weighings of a lot and the company's
-- switch that groups the negotiation block by unit price.

ALTER TABLE korva_pec.lote_abate
    ADD COLUMN IF NOT EXISTS desconto_quilos_lote numeric;

ALTER TABLE korva_pec.parametros
    ADD COLUMN IF NOT EXISTS agrupar_itens_valor_unitario numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_desclassificacao_banda numeric(1);

-- Cold rooms and the storage addresses inside them.
CREATE TABLE IF NOT EXISTS korva_pec.camara (
    id_camara numeric NOT NULL PRIMARY KEY,
    codigo    varchar(10) NOT NULL,
    descricao varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS korva_pec.endereco_estoque (
    id_endereco_estoque numeric NOT NULL PRIMARY KEY,
    id_camara           numeric NOT NULL REFERENCES korva_pec.camara,
    descricao           varchar(100)
);

ALTER TABLE korva_pec.registro_abate
    ADD COLUMN IF NOT EXISTS id_idade numeric,
    ADD COLUMN IF NOT EXISTS id_endereco_estoque numeric;

-- Quality occurrences of a slaughtered animal; desconto_quilo is what it takes off the weight.
CREATE TABLE IF NOT EXISTS korva_pec.tipo_ocorrencia_qualidade (
    id_tipo_ocorrencia_qualidade numeric NOT NULL PRIMARY KEY,
    codigo                       varchar(10) NOT NULL,
    descricao                    varchar(100) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_ocorrencia_qualidade;
CREATE TABLE IF NOT EXISTS korva_pec.ocorrencia_qualidade (
    id_ocorrencia_qualidade      numeric NOT NULL PRIMARY KEY,
    id_registro_abate            numeric NOT NULL REFERENCES korva_pec.registro_abate,
    id_tipo_ocorrencia_qualidade numeric NOT NULL REFERENCES korva_pec.tipo_ocorrencia_qualidade,
    desconto_quilo               numeric NOT NULL DEFAULT 0,
    data                         timestamp(0) without time zone,
    usuario                      varchar(30)
);
CREATE INDEX IF NOT EXISTS ocorrencia_qualidade_registro
    ON korva_pec.ocorrencia_qualidade (id_registro_abate);

-- A truck weighing on the plant scale may name the lot its cattle went to.
ALTER TABLE korva_pec.pesagem_gado
    ADD COLUMN IF NOT EXISTS id_lote_abate numeric;
CREATE INDEX IF NOT EXISTS pesagem_gado_lote ON korva_pec.pesagem_gado (id_lote_abate);

-- The lot's live weight on the plant scale: gross is what its trucks unloaded (gross minus
-- tare when the net is not recorded); net takes off the lot's weight discount. Lots without
-- scale weighings have 0.
CREATE OR REPLACE VIEW korva_pec.v_carcaca_pesagem_balancao AS
SELECT l.id_lote_abate,
       coalesce(b.bruto, 0) AS balancao_lote_bruto,
       coalesce(b.bruto, 0) - coalesce(l.desconto_quilos_lote, 0) AS balancao_lote_liquido
  FROM korva_pec.lote_abate l
  LEFT JOIN (SELECT pg.id_lote_abate,
                    sum(coalesce(pg.peso_liquido, pg.peso_bruto - pg.peso_tara, 0)) AS bruto
               FROM korva_pec.pesagem_gado pg
              WHERE pg.id_lote_abate IS NOT NULL
              GROUP BY pg.id_lote_abate) b ON b.id_lote_abate = l.id_lote_abate;
