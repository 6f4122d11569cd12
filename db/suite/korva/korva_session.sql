-- Session table: the host writes its connection parameters here (rows named "*BDE*..."), the
-- module reads and deletes them. Every session sees only its own rows, since the rows carry
-- the user's password: the data live in a table no application user can read, behind a view
-- that filters on the session's identity.
CREATE TABLE korva.korva_session_dados (
    session_key text NOT NULL DEFAULT korva.session_key(),
    name        varchar(100) NOT NULL,
    c_value     varchar(4000),
    n_value     numeric
);
CREATE INDEX korva_session_dados_key ON korva.korva_session_dados (session_key);
REVOKE ALL ON korva.korva_session_dados FROM korva_usuario;

CREATE VIEW korva.korva_session WITH (security_barrier) AS
    SELECT name, c_value, n_value
      FROM korva.korva_session_dados
     WHERE session_key = korva.session_key();
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.korva_session TO korva_usuario;
