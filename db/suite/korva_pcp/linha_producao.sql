-- Production lines of the companies. Slaughter lines have tipo_processo 'M'.
CREATE TABLE korva_pcp.linha_producao (
    id_linha_producao          numeric NOT NULL PRIMARY KEY,
    codigo_empresa             numeric(4) NOT NULL REFERENCES korva_fis.empresa,
    descricao                  varchar(60) NOT NULL,
    ativa                      numeric(1) NOT NULL DEFAULT 1,
    tipo_processo              varchar(1) NOT NULL DEFAULT 'M',
    pesagem_item_recebimento   numeric(1) NOT NULL DEFAULT 0,
    utiliza_integ_api_tolvaran numeric(1) NOT NULL DEFAULT 0
);
