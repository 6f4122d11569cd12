-- Identity of the current database session. The backend's process id alone can be reused by a
-- later session, so it is paired with the backend's start time.
--
-- The identity must be readable whatever role the session has switched to (a module connection
-- enables korva_usuario with SET ROLE, and the statistics view hides a backend's start time from
-- roles other than the one that logged in). The function therefore runs with the rights of the
-- owner account, which may read the statistics of every backend; it takes no input and returns
-- only the caller's own identity.
CREATE FUNCTION korva.session_key() RETURNS text
    LANGUAGE sql STABLE PARALLEL RESTRICTED SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT pg_backend_pid()::text || '@'
           || extract(epoch FROM (SELECT backend_start FROM pg_stat_activity
                                  WHERE pid = pg_backend_pid()))::text
$$;

RESET ROLE;
GRANT pg_read_all_stats TO korva;
SET ROLE korva;
