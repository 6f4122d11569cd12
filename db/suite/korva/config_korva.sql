-- The suite's configuration: one row, one column per setting. A missing row or a NULL
-- column means the setting is off. Columns are added as the windows that read them arrive.
CREATE TABLE korva.config_korva (
    id integer NOT NULL DEFAULT 1 PRIMARY KEY CHECK (id = 1)
);
GRANT SELECT ON korva.config_korva TO korva_usuario;
REVOKE INSERT, UPDATE, DELETE ON korva.config_korva FROM korva_usuario;
