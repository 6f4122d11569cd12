-- The database users as the re-authentication dialogs look them up: the role's oid is the user
-- id (as CodigoUsuarioBanco reads it) and the name is upper-case, as UsuarioBanco shows it.
CREATE VIEW korva.all_users (user_id, username) AS
    SELECT CAST(r.oid AS bigint), upper(r.rolname)
      FROM pg_catalog.pg_roles r
     WHERE r.rolcanlogin;
GRANT SELECT ON korva.all_users TO korva_usuario;
