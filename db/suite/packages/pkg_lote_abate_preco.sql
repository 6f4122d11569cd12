-- Package variable g_gerar_registros: while it is 1 in a session (the order's detail window is
-- open), a new slaughter lot gets its price lines generated at once.
CREATE PROCEDURE pkg_lote_abate_preco.set_g_gerar_registros(p_valor numeric)
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM set_config('pkg_lote_abate_preco.g_gerar_registros', coalesce(p_valor, 0)::text, false);
END
$$;

CREATE FUNCTION pkg_lote_abate_preco.g_gerar_registros() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(CAST(nullif(current_setting('pkg_lote_abate_preco.g_gerar_registros', true), '')
                         AS numeric), 0)
$$;

CREATE FUNCTION pkg_lote_abate_preco.lote_abate_gera_precos() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF pkg_lote_abate_preco.g_gerar_registros() = 1 THEN
        CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(NEW.id_lote_abate);
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER lote_abate_gera_precos AFTER INSERT ON korva_pec.lote_abate
    FOR EACH ROW EXECUTE FUNCTION pkg_lote_abate_preco.lote_abate_gera_precos();
