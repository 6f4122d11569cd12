-- Company context and rights of the session.

-- Makes a company the session's current company (kept until the session ends or it is set again).
CREATE PROCEDURE pkg_korva.set_empresa(p_empresa numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM set_config('pkg_korva.empresa', p_empresa::text, false);
END
$$;

-- The session's current company; NULL until one is set.
CREATE FUNCTION pkg_korva.get_empresa() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CAST(nullif(current_setting('pkg_korva.empresa', true), '') AS numeric)
$$;

-- Rights of the user who logged in: 1 denies, NULL or 0 allows. The login role counts, not a
-- role the session may have switched to.
CREATE FUNCTION pkg_korva.get_no_insert() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT no_insert FROM korva.direito_usuario WHERE usuario = upper(session_user)
$$;

CREATE FUNCTION pkg_korva.get_no_update() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT no_update FROM korva.direito_usuario WHERE usuario = upper(session_user)
$$;

CREATE FUNCTION pkg_korva.get_no_delete() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT no_delete FROM korva.direito_usuario WHERE usuario = upper(session_user)
$$;
