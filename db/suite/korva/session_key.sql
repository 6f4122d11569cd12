-- Identity of the current database session. The backend's process id alone can be reused by a
-- later session, so it is paired with the backend's start time.
CREATE FUNCTION korva.session_key() RETURNS text
    LANGUAGE sql STABLE PARALLEL RESTRICTED
AS $$
    SELECT pg_backend_pid()::text || '@'
           || extract(epoch FROM (SELECT backend_start FROM pg_stat_activity
                                  WHERE pid = pg_backend_pid()))::text
$$;
