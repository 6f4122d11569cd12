-- Rights the server keeps for the bank register and the payment modalities. An application role
-- writes these rows only with the right the windows read (korva.direito_usuario through
-- pkg_korva.get_no_insert, get_no_update, get_no_delete) and, where a row belongs to a company,
-- only for a company the user may use (korva.permissao_empresa). Routines (the owner account)
-- and the superuser pass. A save that changes no value is not a change.

-- Trigger routine: the user's insert, update or delete right for the statement's operation.
CREATE FUNCTION korva.exige_direito_usuario() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'INSERT' AND coalesce(pkg_korva.get_no_insert(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para incluir registros em %!', TG_TABLE_NAME
            USING ERRCODE = '42501';
    END IF;
    IF TG_OP = 'UPDATE' AND NEW IS DISTINCT FROM OLD AND coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar registros em %!', TG_TABLE_NAME
            USING ERRCODE = '42501';
    END IF;
    IF TG_OP = 'DELETE' AND coalesce(pkg_korva.get_no_delete(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para excluir registros em %!', TG_TABLE_NAME
            USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

-- Banks (with their cheque layout and slip routine), agencies, the companies' current accounts
-- and the slip-field rows.
CREATE TRIGGER banco_direito_usuario
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.banco
    FOR EACH ROW EXECUTE FUNCTION korva.exige_direito_usuario();
CREATE TRIGGER agencia_direito_usuario
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.agencia
    FOR EACH ROW EXECUTE FUNCTION korva.exige_direito_usuario();
CREATE TRIGGER conta_corrente_direito_usuario
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.conta_corrente
    FOR EACH ROW EXECUTE FUNCTION korva.exige_direito_usuario();
CREATE TRIGGER conta_corrente_permissao_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.conta_corrente
    FOR EACH ROW EXECUTE FUNCTION korva.exige_permissao_empresa('codigo_empresa');
CREATE TRIGGER config_boleto_direito_usuario
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.config_boleto
    FOR EACH ROW EXECUTE FUNCTION korva.exige_direito_usuario();

-- Payment modalities: the rights above, and the company of the title they pay (before and
-- after a change of title).
CREATE TRIGGER titulo_pagar_modalidade_direito_usuario
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.titulo_pagar_modalidade
    FOR EACH ROW EXECUTE FUNCTION korva.exige_direito_usuario();

CREATE FUNCTION korva_fin.titulo_pagar_modalidade_empresa() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_empresa numeric;
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOR v_empresa IN
        SELECT t.codigo_empresa
          FROM korva_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar IN (
                   CASE WHEN TG_OP IN ('UPDATE', 'DELETE') THEN OLD.sequencial_titulo_pagar END,
                   CASE WHEN TG_OP IN ('INSERT', 'UPDATE') THEN NEW.sequencial_titulo_pagar END)
    LOOP
        IF korva.permissao_empresa(v_empresa) = 0 THEN
            RAISE EXCEPTION 'Usuário sem permissão para a empresa %!', v_empresa
                USING ERRCODE = '42501';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
CREATE TRIGGER titulo_pagar_modalidade_empresa
    BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.titulo_pagar_modalidade
    FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_pagar_modalidade_empresa();
