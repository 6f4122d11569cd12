-- Occurrences of payable titles: the catalogue of types, the users who may record each type,
-- the occurrences recorded on titles and the rules the server keeps for them (the type's right,
-- a valid date complement, what title-updating types change on the title, the order in which
-- those are deleted).

-- TIPO_COMPLEMENTO: 'D' a date (DDMMYYYY, digits only), 'C' a text prefilled from the title
-- (CAMPO_MODIFICACAO 'U' number, 'R' bank number, 'G' none), 'V' no value, 'N' a number.
-- ATUALIZA_TITULO 1: recording the type changes the title: a number typed 'N' with
-- CAMPO_MODIFICACAO 'A' and TIPO_MODIFICACAO 'A' is a rebate (the title's ABATIMENTO is the sum
-- of its rebates); a date with CAMPO_MODIFICACAO 'V' is the title's new due date.
CREATE TABLE korva_fin.ocorrencia_pagar (
    id_ocorrencia_pagar numeric NOT NULL PRIMARY KEY,
    descricao           varchar(60) NOT NULL,
    complemento         numeric(1) NOT NULL DEFAULT 0,
    tipo_complemento    varchar(1),
    campo_modificacao   varchar(1),
    tipo_modificacao    varchar(1),
    atualiza_titulo     numeric(1) NOT NULL DEFAULT 0
);

-- The users who may record each type (a rights table).
CREATE TABLE korva_fin.ocorrencia_pagar_usuario (
    id_ocorrencia_pagar numeric NOT NULL REFERENCES korva_fin.ocorrencia_pagar,
    usuario             varchar(30) NOT NULL,
    PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.ocorrencia_pagar, korva_fin.ocorrencia_pagar_usuario
    FROM korva_usuario;

CREATE SEQUENCE korva_fin.sq_historico_ocorrencia;
CREATE TABLE korva_fin.historico_ocorrencia (
    id_historico_ocorrencia numeric NOT NULL PRIMARY KEY,
    id_ocorrencia_pagar     numeric NOT NULL REFERENCES korva_fin.ocorrencia_pagar,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    data                    timestamp(0) without time zone,
    usuario                 varchar(30),
    complemento             varchar(100) NOT NULL,
    observacao              varchar(4000),
    data_criacao            timestamp(0) without time zone,
    -- written by the entry-invoice module for the occurrences it records
    sequencial_nota_entrada numeric,
    origem                  varchar(1)
);
CREATE INDEX historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Occurrences of the logistics module, each recorded on a title through one occurrence.
CREATE TABLE korva_fin.ocorrencia_logistica (
    id_ocorrencia_logistica numeric NOT NULL PRIMARY KEY,
    id_historico_ocorrencia numeric REFERENCES korva_fin.historico_ocorrencia
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.ocorrencia_logistica FROM korva_usuario;

-- The user's right to delete occurrences.
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1);

RESET ROLE;
CREATE SCHEMA pkg_ocorrencia_pagar AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_ocorrencia_pagar TO korva_usuario;
SET ROLE korva;

-- 1 when the logged-in user may record occurrences of the type, else 0 (also for a type that
-- does not exist).
CREATE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(p_id_ocorrencia_pagar numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                              WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                                AND u.usuario = upper(session_user))
                THEN 1 ELSE 0 END
$$;

-- A date complement as the editor stores it (DDMMYYYY), or NULL when it is not a real date.
CREATE FUNCTION pkg_ocorrencia_pagar.data_complemento(p_complemento varchar)
    RETURNS timestamp(0) without time zone
    LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_data date;
BEGIN
    IF p_complemento IS NULL OR p_complemento !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    BEGIN
        v_data := make_date(substr(p_complemento, 5, 4)::int, substr(p_complemento, 3, 2)::int,
                            substr(p_complemento, 1, 2)::int);
    EXCEPTION WHEN others THEN
        RETURN NULL;
    END;
    RETURN v_data;
END
$$;

-- A value complement as users type it: digits with the decimal comma and, optionally, the
-- thousands dot ("50,00", "1.250,50", "1.250"), or plain digits with a decimal point of up to
-- two places ("50", "1250.50"). NULL when it is not a value.
CREATE FUNCTION pkg_ocorrencia_pagar.valor_complemento(p_complemento varchar)
    RETURNS numeric
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE
        WHEN v ~ '^[0-9]+$' THEN CAST(v AS numeric)
        WHEN v ~ '^[0-9]{1,3}(\.[0-9]{3})+(,[0-9]+)?$' OR v ~ '^[0-9]+,[0-9]+$'
            THEN CAST(replace(replace(v, '.', ''), ',', '.') AS numeric)
        WHEN v ~ '^[0-9]+\.[0-9]{1,2}$' THEN CAST(v AS numeric)
    END
      FROM (SELECT trim(p_complemento) AS v) c
$$;

-- What a title-updating type leaves on the title: a rebate type makes ABATIMENTO the sum of
-- the title's rebates; a due-date type makes the due date that of the title's newest due-date
-- occurrence (the original due date when none is left). Other columns stay as they are.
CREATE FUNCTION pkg_ocorrencia_pagar.aplica_no_titulo(p_sequencial_titulo_pagar numeric,
                                                      p_id_ocorrencia_pagar numeric)
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_tipo korva_fin.ocorrencia_pagar%ROWTYPE;
    v_vencimento timestamp(0) without time zone;
BEGIN
    SELECT * INTO v_tipo FROM korva_fin.ocorrencia_pagar
     WHERE id_ocorrencia_pagar = p_id_ocorrencia_pagar AND atualiza_titulo = 1;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    IF v_tipo.tipo_complemento = 'N' AND v_tipo.campo_modificacao = 'A'
       AND v_tipo.tipo_modificacao = 'A' THEN
        UPDATE korva_fin.titulo_pagar t
           SET abatimento = coalesce((
                   SELECT sum(pkg_ocorrencia_pagar.valor_complemento(h.complemento))
                     FROM korva_fin.historico_ocorrencia h
                     JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                    WHERE h.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                      AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A'
                      AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1), 0)
         WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    ELSIF v_tipo.tipo_complemento = 'D' AND v_tipo.campo_modificacao = 'V' THEN
        SELECT pkg_ocorrencia_pagar.data_complemento(h.complemento) INTO v_vencimento
          FROM korva_fin.historico_ocorrencia h
          JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
         WHERE h.sequencial_titulo_pagar = p_sequencial_titulo_pagar
           AND o.atualiza_titulo = 1 AND o.tipo_complemento = 'D' AND o.campo_modificacao = 'V'
         ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC
         LIMIT 1;
        UPDATE korva_fin.titulo_pagar t
           SET data_vencimento = coalesce(v_vencimento, t.data_vencimento_original, t.data_vencimento)
         WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    END IF;
END
$$;

-- Recording: only a type the user may use, with the complement its kind asks for.
CREATE FUNCTION korva_fin.historico_ocorrencia_grava() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_tipo korva_fin.ocorrencia_pagar%ROWTYPE;
BEGIN
    SELECT * INTO v_tipo FROM korva_fin.ocorrencia_pagar
     WHERE id_ocorrencia_pagar = NEW.id_ocorrencia_pagar;
    IF NOT FOUND OR pkg_ocorrencia_pagar.permissao_usuario(NEW.id_ocorrencia_pagar) = 0 THEN
        RAISE EXCEPTION 'Operação não permitida! Usuário: "%", não tem permissão na oocorrencia a pagar: "%".  Por favor, verifique!',
            upper(session_user), coalesce(v_tipo.descricao, '') USING ERRCODE = '42501';
    END IF;
    IF coalesce(NEW.complemento, '') = '' THEN
        RAISE EXCEPTION 'Por Favor informe o Complemento!' USING ERRCODE = '23514';
    END IF;
    IF v_tipo.complemento = 1 AND v_tipo.tipo_complemento = 'D'
       AND pkg_ocorrencia_pagar.data_complemento(NEW.complemento) IS NULL THEN
        RAISE EXCEPTION 'Informe no Complemento uma data válida (dia, mês e ano)!'
            USING ERRCODE = '22007';
    END IF;
    IF v_tipo.atualiza_titulo = 1 AND v_tipo.tipo_complemento = 'N'
       AND pkg_ocorrencia_pagar.valor_complemento(NEW.complemento) IS NULL THEN
        RAISE EXCEPTION 'Informe no Complemento um valor numérico!' USING ERRCODE = '22P02';
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER historico_ocorrencia_grava
    BEFORE INSERT OR UPDATE OF id_ocorrencia_pagar, complemento ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva_fin.historico_ocorrencia_grava();

-- Deleting: only with the user's right, never a logistics occurrence, and title-updating ones
-- newest first.
CREATE FUNCTION korva_fin.historico_ocorrencia_exclui() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                    WHERE upper(trim(f.username)) = upper(session_user)
                      AND coalesce(f.permite_excluir_ocorrencia, 0) <> 0) THEN
        RAISE EXCEPTION 'Usuário não possui permissão para excluir a Ocorrência !'
            USING ERRCODE = '42501';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.ocorrencia_logistica l
                WHERE l.id_historico_ocorrencia = OLD.id_historico_ocorrencia) THEN
        RAISE EXCEPTION 'Operação não permitida! A Ocorrência pertence a Ocorrência de Logística. Por favor, efetue a exclusão pela tela de Ocorrência de Logística.'
            USING ERRCODE = '42501';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar o
                WHERE o.id_ocorrencia_pagar = OLD.id_ocorrencia_pagar AND o.atualiza_titulo = 1)
       AND EXISTS (SELECT 1 FROM korva_fin.historico_ocorrencia h
                     JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                    WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                      AND o.atualiza_titulo = 1
                      AND h.data_criacao > OLD.data_criacao) THEN
        RAISE EXCEPTION 'Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.'
            USING ERRCODE = '42501';
    END IF;
    RETURN OLD;
END
$$;
CREATE TRIGGER historico_ocorrencia_exclui
    BEFORE DELETE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva_fin.historico_ocorrencia_exclui();

-- After a title-updating occurrence is recorded or deleted the title shows its effect.
CREATE FUNCTION korva_fin.historico_ocorrencia_atualiza_titulo() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        PERFORM pkg_ocorrencia_pagar.aplica_no_titulo(OLD.sequencial_titulo_pagar,
                                                      OLD.id_ocorrencia_pagar);
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        PERFORM pkg_ocorrencia_pagar.aplica_no_titulo(NEW.sequencial_titulo_pagar,
                                                      NEW.id_ocorrencia_pagar);
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER historico_ocorrencia_atualiza_titulo
    AFTER INSERT OR UPDATE OR DELETE ON korva_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION korva_fin.historico_ocorrencia_atualiza_titulo();
