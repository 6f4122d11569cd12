-- Session formats of the suite: dates typed and shown as day/month/year. A session that the
-- module opens itself runs this after connecting; the host runs it for its own session. Being
-- the first routine of every session, it also removes what ended sessions left behind, and
-- bounds how long a statement waits for a row another session holds: past lock_timeout the
-- statement fails (SQLSTATE 55P03), its work is undone, and the error window tells the user
-- that another user is changing the record.
CREATE PROCEDURE korva.set_nls_parameters()
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM set_config('DateStyle', 'ISO, DMY', false);
    PERFORM set_config('IntervalStyle', 'postgres', false);
    PERFORM set_config('lock_timeout', '10s', false);
    CALL korva.limpa_sessoes_encerradas();
END
$$;
