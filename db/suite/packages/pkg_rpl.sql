-- Replication mode of the session: updates that must not be replicated (or re-checked by the
-- triggers that replicate) are run between enable and disable. Triggers read the mode with
-- pkg_rpl.replication_mode().
CREATE PROCEDURE pkg_rpl.enable_replication_mode()
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM set_config('pkg_rpl.replication_mode', '1', false);
END
$$;

CREATE PROCEDURE pkg_rpl.disable_replication_mode()
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM set_config('pkg_rpl.replication_mode', '0', false);
END
$$;

CREATE FUNCTION pkg_rpl.replication_mode() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(CAST(nullif(current_setting('pkg_rpl.replication_mode', true), '') AS numeric), 0)
$$;
