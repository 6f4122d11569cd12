-- Companies of the installation; the logo is a picture file (PNG or BMP) shown on reports.
CREATE TABLE korva_fis.empresa (
    codigo_empresa numeric(4) NOT NULL PRIMARY KEY,
    razao_social   varchar(100) NOT NULL,
    nome_fantasia  varchar(60),
    cgc            varchar(18),
    inscricao_estadual varchar(20),
    cidade         varchar(60),
    uf             varchar(2),
    logotipo       bytea
);
