-- Slip-field rows of a bank: which characters of a slip's barcode (tipo 0) or linha digitável
-- (tipo 1) go into which column (nome_campo) of a payment modality. Rows naming one column are
-- joined in ordem order. A copied row names no key: the sequence supplies it. The rows keep the
-- code they were written with when their bank is renamed, so codigo_banco is not a foreign key.
CREATE SEQUENCE korva_fin.sq_config_boleto;
CREATE TABLE korva_fin.config_boleto (
    sequencial_config_boleto numeric NOT NULL PRIMARY KEY
                             DEFAULT nextval('korva_fin.sq_config_boleto'),
    codigo_banco             numeric NOT NULL,
    ordem                    numeric NOT NULL,
    nome_campo               varchar(30) NOT NULL,
    posicao                  numeric(3) NOT NULL CHECK (posicao >= 1),
    tamanho                  numeric(3) NOT NULL CHECK (tamanho >= 0),
    descricao                varchar(60),
    tipo                     numeric(1) NOT NULL DEFAULT 0 CHECK (tipo IN (0, 1))
);
CREATE INDEX config_boleto_banco ON korva_fin.config_boleto (codigo_banco, tipo, ordem);

-- The slip-field rows by barcode type: each row of a bank once for every barcode type of that
-- bank, so a slip's type finds its bank's rows (id_tipo_codbar = the type). A bank without
-- types has its rows once, without a type, which no slip's type finds. codigo_banco is shown on
-- one of a row's copies only (the bank's lowest type), so a list by bank shows each row once.
CREATE VIEW korva_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto,
       t.id_tipo_codbar,
       CASE
           WHEN t.id_tipo_codbar IS NULL
                OR t.id_tipo_codbar = (SELECT min(p.id_tipo_codbar)
                                         FROM korva_fin.tipo_codbar p
                                        WHERE p.codigo_banco = c.codigo_banco)
           THEN c.codigo_banco
       END AS codigo_banco,
       c.ordem,
       c.nome_campo,
       c.posicao,
       c.tamanho,
       c.descricao,
       c.tipo
  FROM korva_fin.config_boleto c
  LEFT JOIN korva_fin.tipo_codbar t ON t.codigo_banco = c.codigo_banco;
