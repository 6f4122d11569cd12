-- The cost distribution of payable titles: what an entry invoice's distribution and an
-- apportionment table hold, the routines that write a title's lines from them, and the ledger
-- account of a budget code. Lines written by the routines carry their ORIGEM: 'A' from the
-- entry invoice (the editor keeps their budget code and cost object), 'T' from a table.

-- The distribution of an entry invoice (written by the materials module).
CREATE TABLE korva_mat.nota_entrada_custo (
    id_nota_entrada_custo numeric NOT NULL PRIMARY KEY,
    id_nota_entrada       numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    codigo_empenho        numeric NOT NULL REFERENCES korva_ger.empenho,
    codigo_objeto_custo   numeric REFERENCES korva_ger.objeto_custo,
    valor                 numeric NOT NULL
);
CREATE INDEX nota_entrada_custo_nota ON korva_mat.nota_entrada_custo (id_nota_entrada);
REVOKE INSERT, UPDATE, DELETE ON korva_mat.nota_entrada_custo FROM korva_usuario;

-- The lines of an apportionment table: each budget code and cost object with its share.
CREATE TABLE korva_ger.tabela_rateio_item (
    id_tabela_rateio_item numeric NOT NULL PRIMARY KEY,
    id_tabela_rateio    numeric NOT NULL REFERENCES korva_ger.tabela_rateio,
    codigo_empenho      numeric NOT NULL REFERENCES korva_ger.empenho,
    codigo_objeto_custo numeric REFERENCES korva_ger.objeto_custo,
    percentual          numeric NOT NULL
);
CREATE INDEX tabela_rateio_item_tabela ON korva_ger.tabela_rateio_item (id_tabela_rateio);
REVOKE INSERT, UPDATE, DELETE ON korva_ger.tabela_rateio, korva_ger.tabela_rateio_item
    FROM korva_usuario;

RESET ROLE;
CREATE SCHEMA pkg_nota_entrada_custo AUTHORIZATION korva;
CREATE SCHEMA pkg_tabela_rateio_item AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_nota_entrada_custo, pkg_tabela_rateio_item TO korva_usuario;
SET ROLE korva;

-- The ledger account number of a budget code for a company and cost object: the account whose
-- number is the code, of the company or of the company it is a branch of (the company's own
-- first); NULL when there is none.
CREATE FUNCTION korva_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                p_codigo_objeto_custo numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT c.conta
      FROM korva_fis.conta_contabil c
     WHERE c.conta = p_codigo_empenho
       AND c.ativa = 1
       AND (c.codigo_empresa = p_codigo_empresa
            OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                     WHERE f.codigo_empresa_filial = p_codigo_empresa))
       AND (p_codigo_objeto_custo IS NULL OR c.possui_centro_custo = 1
            OR NOT EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo o
                            WHERE o.codigo_conta_contabil = c.codigo_conta_contabil))
     ORDER BY (c.codigo_empresa = p_codigo_empresa) DESC, c.codigo_conta_contabil
     LIMIT 1
$$;

-- The entry-invoice lock: the lines of a title made from an entry invoice (both of origin M)
-- that entered the stock on or after the date the suite keeps invoice costs from are the
-- invoice's; they change only through the invoice's distribution.
CREATE FUNCTION korva_fin.custo_bloqueado_pela_nota(p_sequencial_titulo_pagar numeric)
    RETURNS boolean
    LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (
        SELECT 1
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = t.sequencial_nota_entrada
          JOIN korva.config_korva c ON c.data_sistema_custo_ne IS NOT NULL
         WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
           AND t.origem = 'M' AND n.origem = 'M'
           AND n.data_entrada IS NOT NULL AND c.data_sistema_custo_ne <= n.data_entrada)
$$;

-- Writes the lines `linhas` (budget code, cost object, share) on the title: each share of the
-- title's value rounded to cents, the last line taking what the rounding left, so the lines
-- add up to the value.
CREATE FUNCTION pkg_tabela_rateio_item.grava_linhas(p_sequencial_titulo_pagar numeric,
                                                    p_valor numeric, p_origem varchar,
                                                    p_empenhos numeric[], p_objetos numeric[],
                                                    p_partes numeric[])
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_total numeric := 0;
    v_resto numeric := p_valor;
    v_valor numeric;
    v_n int := coalesce(array_length(p_empenhos, 1), 0);
BEGIN
    FOR i IN 1 .. v_n LOOP
        v_total := v_total + p_partes[i];
    END LOOP;
    IF v_n = 0 OR v_total = 0 THEN
        RETURN;
    END IF;
    FOR i IN 1 .. v_n LOOP
        v_valor := CASE WHEN i = v_n THEN v_resto ELSE round(p_valor * p_partes[i] / v_total, 2) END;
        v_resto := v_resto - v_valor;
        INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
            codigo_empenho, codigo_objeto_custo, valor, origem)
        VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar,
                p_empenhos[i], p_objetos[i], v_valor, p_origem);
    END LOOP;
END
$$;

-- Rebuilds the lines of a title made from an entry invoice: the invoice's distribution in
-- proportion to the title's stored value. A title not stored yet, or an invoice without a
-- distribution, keeps its lines. The due date names the instalment; every instalment of the
-- invoice is apportioned the same way.
CREATE FUNCTION pkg_nota_entrada_custo.gera_custo_titulo_pagar(
        p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric,
        p_data_vencimento timestamp without time zone)
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_valor numeric;
    v_empenhos numeric[];
    v_objetos numeric[];
    v_partes numeric[];
BEGIN
    SELECT valor INTO v_valor FROM korva_fin.titulo_pagar
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND sequencial_nota_entrada = p_sequencial_nota_entrada
       FOR UPDATE;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT array_agg(codigo_empenho ORDER BY id_nota_entrada_custo),
           array_agg(codigo_objeto_custo ORDER BY id_nota_entrada_custo),
           array_agg(valor ORDER BY id_nota_entrada_custo)
      INTO v_empenhos, v_objetos, v_partes
      FROM korva_mat.nota_entrada_custo
     WHERE id_nota_entrada = p_sequencial_nota_entrada;
    IF v_empenhos IS NULL THEN
        RETURN;
    END IF;
    DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    PERFORM pkg_tabela_rateio_item.grava_linhas(p_sequencial_titulo_pagar, v_valor, 'A',
                                                v_empenhos, v_objetos, v_partes);
END
$$;

-- Adds the lines of an apportionment table to a title, sharing what the title's lines do not
-- distribute yet. The
-- same rights as adding a line in the title's window: the user's employee may change the
-- distribution (and that of approved or visaed titles when the approval is in use), and a
-- title of an entry invoice whose distribution the invoice keeps is refused.
CREATE FUNCTION pkg_tabela_rateio_item.incluir_custo_titulo_pagar(
        p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
    RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_titulo korva_fin.titulo_pagar%ROWTYPE;
    v_funcionario korva_rh.funcionario%ROWTYPE;
    v_empenhos numeric[];
    v_objetos numeric[];
    v_partes numeric[];
    v_resto numeric;
BEGIN
    SELECT * INTO v_titulo FROM korva_fin.titulo_pagar
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título % não encontrado!', p_sequencial_titulo_pagar USING ERRCODE = '02000';
    END IF;
    SELECT * INTO v_funcionario FROM korva_rh.funcionario
     WHERE upper(trim(username)) = upper(session_user) LIMIT 1;
    IF NOT FOUND OR coalesce(v_funcionario.permite_excluir_distrib_fin, 0) = 0 THEN
        RAISE EXCEPTION 'Usuário não possui permissão para adicionar a Distribuição Financeira !'
            USING ERRCODE = '42501';
    END IF;
    IF (SELECT aprovacao_pagamento FROM korva.config_korva LIMIT 1) = 1
       AND v_titulo.situacao_aprovacao IN ('A', 'V') AND v_titulo.origem <> 'P'
       AND coalesce(v_funcionario.alterar_distribuicao, 1) = 0 THEN
        RAISE EXCEPTION 'Usuário não possui permissão para adicionar a Distribuição Financeira de Títulos Aprovados ou Vistados !'
            USING ERRCODE = '42501';
    END IF;
    IF korva_fin.custo_bloqueado_pela_nota(p_sequencial_titulo_pagar) THEN
        RAISE EXCEPTION 'Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!'
            USING ERRCODE = '42501';
    END IF;
    SELECT array_agg(codigo_empenho ORDER BY id_tabela_rateio_item),
           array_agg(codigo_objeto_custo ORDER BY id_tabela_rateio_item),
           array_agg(percentual ORDER BY id_tabela_rateio_item)
      INTO v_empenhos, v_objetos, v_partes
      FROM korva_ger.tabela_rateio_item
     WHERE id_tabela_rateio = p_id_tabela_rateio;
    -- The table apportions what the title's lines do not distribute yet.
    SELECT v_titulo.valor - coalesce(sum(valor), 0) INTO v_resto
      FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF v_resto > 0 THEN
        PERFORM pkg_tabela_rateio_item.grava_linhas(p_sequencial_titulo_pagar, v_resto, 'T',
                                                    v_empenhos, v_objetos, v_partes);
    END IF;
END
$$;
