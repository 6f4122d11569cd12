-- Identity of the current database session. The backend's process id alone can be reused by a
-- later session, so it is paired with the backend's start time.
--
-- The identity must be readable whatever role the session has switched to (a module connection
-- enables korva_usuario with SET ROLE, and the statistics view hides a backend's start time from
-- roles other than the one that logged in). The function therefore runs with the rights of the
-- owner account, which may read the statistics of every backend; it takes no input and returns
-- only the caller's own identity.
--
-- The two-argument form gives the identity of any backend from its process id and start time;
-- the clean-up of ended sessions compares the stored keys with those of the live backends, so
-- both must be built the same way.
CREATE FUNCTION korva.session_key(p_pid integer, p_inicio timestamptz) RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE
AS $$
    SELECT p_pid::text || '@' || extract(epoch FROM p_inicio)::text
$$;

CREATE FUNCTION korva.session_key() RETURNS text
    LANGUAGE sql STABLE PARALLEL RESTRICTED SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT korva.session_key(pg_backend_pid(),
                             (SELECT backend_start FROM pg_stat_activity
                               WHERE pid = pg_backend_pid()))
$$;

RESET ROLE;
GRANT pg_read_all_stats TO korva;
SET ROLE korva;
