-- Key lists that queries join into IN clauses. Features use fixed keys (0, 1, 25, 26), so the
-- rows of one database session must never be seen by another: the data live in a table no
-- application user can read, behind a view that filters on the session's identity.
CREATE TABLE korva.clausula_in_dados (
    session_key text NOT NULL DEFAULT korva.session_key(),
    chave       numeric NOT NULL,
    numero      numeric,
    data        timestamp(0) without time zone,
    caracter    varchar(4000)
);
CREATE INDEX clausula_in_dados_key ON korva.clausula_in_dados (session_key, chave);
REVOKE ALL ON korva.clausula_in_dados FROM korva_usuario;

CREATE VIEW korva.clausula_in WITH (security_barrier) AS
    SELECT chave, numero, data, caracter
      FROM korva.clausula_in_dados
     WHERE session_key = korva.session_key();
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.clausula_in TO korva_usuario;
