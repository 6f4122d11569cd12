-- Writes only the routines may make. The routines that check a right run with the owner's
-- rights (SECURITY DEFINER, fixed search_path) and check the user who logged in
-- (session_user); the triggers below let the owner's writes (those routines) and the
-- superuser's (maintenance, data loads) pass and refuse an application role's direct change of
-- the columns the routines guard. A change is only what alters a value: a whole-row save that
-- writes back the state the row holds still passes.

-- True when the statement runs as the owner account (inside a routine) or as a superuser.
CREATE FUNCTION korva.escrita_de_rotina() RETURNS boolean
    LANGUAGE sql STABLE
AS $$
    SELECT current_user = 'korva'
        OR coalesce((SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user), false)
$$;

-- ---- the state of a purchase order

CREATE FUNCTION korva_pec.ordem_compra_gado_situacao_protegida() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN NEW;
    END IF;
    -- Values outside the states are left to the table's check.
    IF TG_OP = 'INSERT' AND NEW.situacao IN ('FE', 'AP', 'RE', 'AC', 'CA') THEN
        RAISE EXCEPTION 'Uma ordem de compra nova começa Pendente: a situação só muda pelas '
                        'operações da ordem (fechar, aprovar, cancelar, calcular)!'
            USING ERRCODE = '42501';
    END IF;
    IF TG_OP = 'UPDATE' AND NEW.situacao IS DISTINCT FROM OLD.situacao
       AND NEW.situacao IN ('PE', 'FE', 'AP', 'RE', 'AC', 'CA') THEN
        RAISE EXCEPTION 'A situação da ordem de compra % só muda pelas operações da ordem '
                        '(fechar, aprovar, cancelar, calcular)!', OLD.id_ordem_compra_gado
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER ordem_compra_gado_situacao_protegida
    BEFORE INSERT OR UPDATE OF situacao ON korva_pec.ordem_compra_gado
    FOR EACH ROW EXECUTE FUNCTION korva_pec.ordem_compra_gado_situacao_protegida();

-- ---- release for invoicing and weighing close of a slaughter lot

CREATE FUNCTION korva_pec.lote_abate_liberacao_protegida() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT'
       AND (NEW.data_liberacao_fat IS NOT NULL OR NEW.usuario_liberacao_fat IS NOT NULL
            OR NEW.data_liberacao_fat_wf IS NOT NULL OR NEW.data_encerramento IS NOT NULL
            OR NEW.usuario_encerramento IS NOT NULL)
       OR TG_OP = 'UPDATE'
       AND (NEW.data_liberacao_fat, NEW.usuario_liberacao_fat, NEW.data_liberacao_fat_wf,
            NEW.data_encerramento, NEW.usuario_encerramento)
           IS DISTINCT FROM
           (OLD.data_liberacao_fat, OLD.usuario_liberacao_fat, OLD.data_liberacao_fat_wf,
            OLD.data_encerramento, OLD.usuario_encerramento) THEN
        RAISE EXCEPTION 'A liberação para faturamento e o encerramento da pesagem de um lote de '
                        'abate só mudam pelas operações do lote!'
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER lote_abate_liberacao_protegida
    BEFORE INSERT OR UPDATE ON korva_pec.lote_abate
    FOR EACH ROW EXECUTE FUNCTION korva_pec.lote_abate_liberacao_protegida();

-- ---- prices of a lot released for invoicing: frozen for everyone but the superuser. A lot
-- deleted with its lines (a cascade) is not a price save.

CREATE FUNCTION korva_pec.lote_abate_preco_liberado() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_lote korva_pec.lote_abate%ROWTYPE;
BEGIN
    IF current_user <> 'korva' AND korva.escrita_de_rotina()
       OR TG_OP = 'UPDATE' AND NEW IS NOT DISTINCT FROM OLD
       OR TG_OP = 'DELETE' AND pg_trigger_depth() > 1 THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT * INTO v_lote FROM korva_pec.lote_abate
     WHERE id_lote_abate IN (OLD.id_lote_abate, NEW.id_lote_abate)
       AND (data_liberacao_fat IS NOT NULL OR data_liberacao_fat_wf IS NOT NULL)
     LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Lote de abate % já está liberado para faturamento: os preços não podem '
                        'ser alterados!', coalesce(v_lote.numero_lote, v_lote.id_lote_abate)
            USING ERRCODE = '42501';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

CREATE TRIGGER lote_abate_preco_liberado
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pec.lote_abate_preco
    FOR EACH ROW EXECUTE FUNCTION korva_pec.lote_abate_preco_liberado();

-- ---- carcass weighings: inserted, reclassified and deleted by the generator and the
-- reclassification only, which check the user's rights.

CREATE FUNCTION korva_pec.carcaca_pesagem_protegida() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP IN ('INSERT', 'DELETE')
       OR (NEW.id_lote_abate, NEW.id_especie_gado, NEW.carcaca1, NEW.carcaca2, NEW.peso1,
           NEW.peso2, NEW.id_classificacao_pesagem, NEW.id_qualidade_carcaca,
           NEW.id_tipificacao_gado, NEW.id_tipificacao_gado_b, NEW.id_qualidade_carcaca_b)
          IS DISTINCT FROM
          (OLD.id_lote_abate, OLD.id_especie_gado, OLD.carcaca1, OLD.carcaca2, OLD.peso1,
           OLD.peso2, OLD.id_classificacao_pesagem, OLD.id_qualidade_carcaca,
           OLD.id_tipificacao_gado, OLD.id_tipificacao_gado_b, OLD.id_qualidade_carcaca_b) THEN
        RAISE EXCEPTION 'Pesagens de carcaças só são incluídas, reclassificadas ou excluídas pela '
                        'geração e pela reclassificação de pesagens!'
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER carcaca_pesagem_protegida
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pec.carcaca_pesagem
    FOR EACH ROW EXECUTE FUNCTION korva_pec.carcaca_pesagem_protegida();

-- ---- the routines that make those writes run as the owner

ALTER PROCEDURE pkg_ordem_compra_gado.fechar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.desfazer_fechar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.aprovar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.desfazer_aprovar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.cancelar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.desfazer_cancelar(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.calcular(numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.desfazer_calcular(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.gera_log_modificao_oc(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_ordem_compra_gado.fechar_para_modificacao(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_lote_abate.liberar_faturamento(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_lote_abate.desfazer_liberacao_faturamento(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_lote_abate.encerrar_pesagem(numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.inicia_abate_lote(numeric, timestamp)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.insere_pesagem_gerada(numeric, numeric, numeric, numeric,
                                                          numeric, numeric, numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.sobrepoe_pesagem(numeric, numeric, numeric, numeric,
                                                     numeric, numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.atualiza_qualidade_gerada(numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.exclui_pesagem_gerada(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_carcaca_pesagem.reclassifica_pesagem(numeric, numeric, numeric, numeric,
                                                         numeric, numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;

-- ---- rows that carry money belong to a company: an application role writes them only for the
-- companies it may use (korva.usuario_empresa). The trigger's argument names the row's company
-- column; a table whose company lies on a parent row checks it with korva.permissao_empresa in a
-- trigger of its own. Routines (owner account) and the superuser pass.

CREATE FUNCTION korva.exige_permissao_empresa() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_linha   jsonb;
    v_empresa numeric;
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    -- An update checks the company the row had and the one it gets.
    FOREACH v_linha IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[to_jsonb(NEW)]
                                        WHEN 'DELETE' THEN ARRAY[to_jsonb(OLD)]
                                        ELSE ARRAY[to_jsonb(OLD), to_jsonb(NEW)] END
    LOOP
        v_empresa := CAST(v_linha ->> TG_ARGV[0] AS numeric);
        IF v_empresa IS NOT NULL AND korva.permissao_empresa(v_empresa) = 0 THEN
            RAISE EXCEPTION 'Usuário sem permissão para a empresa %!', v_empresa
                USING ERRCODE = '42501';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

-- The same for a row whose company lies on its parent row. Arguments: the row's column holding
-- the parent key, the parent table, its key column and its company column. An update checks the
-- parent before and after the change.
CREATE FUNCTION korva.exige_permissao_empresa_pai() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_coluna   text := TG_ARGV[0];
    v_pai      text := TG_ARGV[1];
    v_chave    text := TG_ARGV[2];
    v_empresa_coluna text := TG_ARGV[3];
    v_linha    jsonb;
    v_empresa  numeric;
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    FOREACH v_linha IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[to_jsonb(NEW)]
                                        WHEN 'DELETE' THEN ARRAY[to_jsonb(OLD)]
                                        ELSE ARRAY[to_jsonb(OLD), to_jsonb(NEW)] END
    LOOP
        IF v_linha ->> v_coluna IS NULL THEN
            CONTINUE;
        END IF;
        EXECUTE format('SELECT CAST(%I AS numeric) FROM %s WHERE %I = $1',
                       v_empresa_coluna, v_pai, v_chave)
           INTO v_empresa
          USING CAST(v_linha ->> v_coluna AS numeric);
        IF v_empresa IS NOT NULL AND korva.permissao_empresa(v_empresa) = 0 THEN
            RAISE EXCEPTION 'Usuário sem permissão para a empresa %!', v_empresa
                USING ERRCODE = '42501';
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
