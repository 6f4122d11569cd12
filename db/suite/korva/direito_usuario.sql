-- Insert, update and delete rights per application user, read by pkg_korva.get_no_insert,
-- get_no_update and get_no_delete. 1 denies the right; a missing row or NULL allows it.
CREATE TABLE korva.direito_usuario (
    usuario   varchar(30) NOT NULL PRIMARY KEY,
    no_insert numeric(1) CHECK (no_insert IN (0, 1)),
    no_update numeric(1) CHECK (no_update IN (0, 1)),
    no_delete numeric(1) CHECK (no_delete IN (0, 1))
);
-- Users read their rights; only the owner account maintains them.
GRANT SELECT ON korva.direito_usuario TO korva_usuario;
REVOKE INSERT, UPDATE, DELETE ON korva.direito_usuario FROM korva_usuario;
