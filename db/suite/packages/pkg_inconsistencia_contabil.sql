-- Accounting-posting inconsistencies of the session (the posting itself belongs to the fiscal
-- subsystem; these routines keep its inconsistencies for the error window's report). The data
-- table is private: the routines run with the owner's rights and touch only the caller's session.
RESET ROLE;
CREATE SCHEMA pkg_inconsistencia_contabil AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_inconsistencia_contabil TO korva_usuario;
SET ROLE korva;

-- Registers one inconsistency of the posting under way as pending.
CREATE PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text,
    p_documento text, p_descricao_erro text)
    LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    INSERT INTO korva_fis.inconsistencia_contabilizacao_dados
        (session_key, gravada, codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (korva.session_key(), false, p_codigo_empresa, p_data, p_chave, p_especie,
            p_documento, p_descricao_erro)
$$;

-- Stores the pending inconsistencies of the session's failed posting in the list.
CREATE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
    LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    UPDATE korva_fis.inconsistencia_contabilizacao_dados
       SET gravada = true
     WHERE session_key = korva.session_key()
       AND NOT gravada
$$;

-- Forgets what is left pending for the session.
CREATE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
    LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    DELETE FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE session_key = korva.session_key()
       AND NOT gravada
$$;

REVOKE ALL ON PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(numeric, timestamp,
    text, text, text, text), pkg_inconsistencia_contabil.grava_inconsistencia(),
    pkg_inconsistencia_contabil.zera_inconsistencia() FROM PUBLIC;
GRANT EXECUTE ON PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(numeric,
    timestamp, text, text, text, text), pkg_inconsistencia_contabil.grava_inconsistencia(),
    pkg_inconsistencia_contabil.zera_inconsistencia() TO korva_usuario;
