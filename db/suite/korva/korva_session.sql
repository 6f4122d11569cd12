-- Session table: the host writes its connection parameters here (rows named "*BDE*..."), the
-- module reads and deletes them in the same connection. The rows carry the user's password, so
-- they live in a temporary table of the connection: never written to the server's log, so never
-- in a backup or a replica, unreadable by any other session, and dropped by the server when the
-- connection ends, even when the host dies before the module has read them.
--
-- A view cannot name a temporary table, so korva.korva_session reads the table through a
-- function and writes it through INSTEAD OF triggers. The table is created by the session's
-- first write, by the suite's owner account: application users reach it only through the view,
-- whatever role the session has switched to.

-- Whether the session's table exists. A table (or anything else) of that name the owner
-- account did not create, say a user's own temporary view, is refused: these routines run with
-- the owner's rights and must never run someone else's code.
CREATE FUNCTION korva.korva_session_existe() RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_tabela regclass := to_regclass('pg_temp.korva_session_dados');
BEGIN
    IF v_tabela IS NULL THEN
        RETURN false;
    END IF;
    IF (SELECT pg_get_userbyid(relowner) <> current_user OR relkind <> 'r'
          FROM pg_class WHERE oid = v_tabela) THEN
        RAISE EXCEPTION 'pg_temp.korva_session_dados was not created for the session table';
    END IF;
    RETURN true;
END
$$;

-- Creates the session's table on its first write.
CREATE FUNCTION korva.korva_session_cria() RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF NOT korva.korva_session_existe() THEN
        CREATE TEMPORARY TABLE korva_session_dados (
            name    varchar(100) NOT NULL,
            c_value varchar(4000),
            n_value numeric
        );
        -- The owner's default privileges would grant it to the application users.
        REVOKE ALL ON pg_temp.korva_session_dados FROM PUBLIC, korva_usuario;
    END IF;
END
$$;

-- The rows of the session; none before its first write.
CREATE FUNCTION korva.korva_session_linhas()
    RETURNS TABLE (name varchar, c_value varchar, n_value numeric)
    LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF korva.korva_session_existe() THEN
        RETURN QUERY SELECT d.name, d.c_value, d.n_value FROM pg_temp.korva_session_dados d;
    END IF;
END
$$;

-- Writes through the view. The view shows no row identity, so an UPDATE or DELETE row stands
-- for one stored row equal to it in every column: each firing takes one such row, which gives
-- the right rows even when several are equal.
CREATE FUNCTION korva.korva_session_grava() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_linha tid;
BEGIN
    PERFORM korva.korva_session_cria();
    IF TG_OP = 'INSERT' THEN
        INSERT INTO pg_temp.korva_session_dados (name, c_value, n_value)
        VALUES (NEW.name, NEW.c_value, NEW.n_value);
        RETURN NEW;
    END IF;
    SELECT d.ctid INTO v_linha
      FROM pg_temp.korva_session_dados d
     WHERE d.name IS NOT DISTINCT FROM OLD.name
       AND d.c_value IS NOT DISTINCT FROM OLD.c_value
       AND d.n_value IS NOT DISTINCT FROM OLD.n_value
     LIMIT 1;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF TG_OP = 'UPDATE' THEN
        UPDATE pg_temp.korva_session_dados
           SET name = NEW.name, c_value = NEW.c_value, n_value = NEW.n_value
         WHERE ctid = v_linha;
        RETURN NEW;
    END IF;
    DELETE FROM pg_temp.korva_session_dados WHERE ctid = v_linha;
    RETURN OLD;
END
$$;

-- The casts keep the column types the module has always read.
CREATE VIEW korva.korva_session AS
    SELECT CAST(name AS varchar(100)) AS name,
           CAST(c_value AS varchar(4000)) AS c_value,
           n_value
      FROM korva.korva_session_linhas();

CREATE TRIGGER korva_session_grava
    INSTEAD OF INSERT OR UPDATE OR DELETE ON korva.korva_session
    FOR EACH ROW EXECUTE FUNCTION korva.korva_session_grava();

REVOKE ALL ON FUNCTION korva.korva_session_existe(), korva.korva_session_cria(),
    korva.korva_session_linhas(), korva.korva_session_grava() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION korva.korva_session_linhas() TO korva_usuario;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.korva_session TO korva_usuario;
