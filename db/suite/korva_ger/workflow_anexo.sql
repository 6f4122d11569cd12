-- The attachment the approval workflow shows for a record of one of its tables
-- (id_tabela_base 8: cattle purchase orders, keyed by the order number); one per record.
CREATE SEQUENCE korva_ger.sq_workflow_anexo;
CREATE TABLE korva_ger.workflow_anexo (
    id_workflow_anexo numeric NOT NULL PRIMARY KEY,
    id_tabela_base    numeric NOT NULL,
    chave             numeric NOT NULL,
    data_criacao      timestamp(0) without time zone,
    usuario_criacao   varchar(30),
    nome_anexo        varchar(200),
    anexo             bytea
);
CREATE INDEX workflow_anexo_chave ON korva_ger.workflow_anexo (id_tabela_base, chave);
