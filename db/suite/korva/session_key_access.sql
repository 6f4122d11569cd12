-- The session's identity must be readable whatever role the session has switched to (a module
-- connection enables korva_usuario with SET ROLE, and the statistics view hides the start time
-- of a backend from roles other than the one that logged in). The function therefore runs with
-- the rights of the owner account, which may read the statistics of every backend; it takes no
-- input and returns only the caller's own identity.
RESET ROLE;
GRANT pg_read_all_stats TO korva;
SET ROLE korva;
ALTER FUNCTION korva.session_key() SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
