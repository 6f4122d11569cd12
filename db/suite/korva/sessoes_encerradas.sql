-- Rows that ended sessions left in the session-private tables. No live session has their key,
-- so nothing can reach them; korva.set_nls_parameters, which every session the host or the
-- module opens runs first, removes them. A session-private table is any table of the owner
-- account with a text column session_key (korva.session_key()), so a new one is covered as soon
-- as it exists.
CREATE PROCEDURE korva.limpa_sessoes_encerradas()
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_tabela regclass;
BEGIN
    FOR v_tabela IN
        SELECT c.oid::regclass
          FROM pg_class c
          JOIN pg_attribute a ON a.attrelid = c.oid
         WHERE c.relkind = 'r'
           AND c.relpersistence = 'p'
           AND pg_get_userbyid(c.relowner) = current_user
           AND a.attname = 'session_key'
           AND a.atttypid = 'text'::regtype
           AND NOT a.attisdropped
         ORDER BY c.oid
    LOOP
        -- The server keeps the activity figures it read for the rest of the transaction; they
        -- are dropped so the statement reads them afresh, after taking its snapshot of the
        -- table: every row it sees was written by a session that had started by then, and is
        -- kept while that session lives. Rows a live transaction holds are left for later.
        PERFORM pg_stat_clear_snapshot();
        EXECUTE format(
            'DELETE FROM %1$s WHERE ctid IN ('
            '    SELECT d.ctid FROM %1$s d'
            '     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a'
            '                        WHERE korva.session_key(a.pid, a.backend_start)'
            '                              = d.session_key)'
            '       FOR UPDATE OF d SKIP LOCKED)', v_tabela);
    END LOOP;
END
$$;
