-- Sale contracts of the plant's production (state 1 awaiting release, 2 in production,
-- 3 suspended, 4 done; type I internal consumption, E export).
CREATE TABLE korva_pcp.contrato (
    id_contrato           numeric NOT NULL PRIMARY KEY,
    descricao             varchar(200) NOT NULL,
    data                  timestamp(0) without time zone,
    valor                 numeric,
    situacao              numeric(1),
    tipo                  varchar(1),
    codigo_indice         numeric,
    id_entidade_cliente   numeric REFERENCES korva_ven.entidade,
    id_entidade_representante numeric REFERENCES korva_ven.entidade
);
ALTER TABLE korva_fin.indice ADD COLUMN IF NOT EXISTS mascara_moeda varchar(30);
