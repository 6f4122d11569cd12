-- The NF-e document manager each company uses: its REST host and port, group and login.
CREATE TABLE korva_nfe.parametros (
    codigo_empresa numeric(4) NOT NULL PRIMARY KEY REFERENCES korva_fis.empresa,
    edoc_host      varchar(200),
    edoc_porta     numeric(5),
    edoc_grupo     varchar(60),
    edoc_usuario   varchar(60),
    edoc_senha     varchar(100)
);
GRANT SELECT ON korva_nfe.parametros TO korva_usuario;
