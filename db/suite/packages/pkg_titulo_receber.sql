-- The open value of a receivable title (the payment history's reimbursed advances read it) and
-- the purchase orders delivered with an entry invoice as one text (the title's invoice list).
RESET ROLE;
CREATE SCHEMA pkg_titulo_receber AUTHORIZATION korva;
CREATE SCHEMA pkg_ordem_compra_entregue AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_titulo_receber, pkg_ordem_compra_entregue TO korva_usuario;
SET ROLE korva;

-- What is still to receive of a title at a date: its value less what was received by then;
-- 0 once it is settled by then.
CREATE FUNCTION pkg_titulo_receber.valor_aberto(p_chave numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    t korva_fin.titulo_receber%ROWTYPE;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = p_chave;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF t.data_baixa IS NOT NULL AND t.data_baixa < CAST(p_data AS date) + 1 THEN
        RETURN 0;
    END IF;
    RETURN greatest(t.valor - coalesce((SELECT sum(r.valor_recebido)
                                          FROM korva_fin.recebimento_titulo r
                                         WHERE r.sequencial_titulo_receber = p_chave
                                           AND r.data_recebimento < CAST(p_data AS date) + 1), 0), 0);
END
$$;

-- "1234, 1240": the purchase orders of an invoice in ascending order; NULL without any.
CREATE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(p_nota numeric)
    RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT string_agg(CAST(n AS varchar), ', ' ORDER BY n)
      FROM (SELECT DISTINCT numero_ordem_compra n FROM korva_mat.ordem_compra_entregue
             WHERE sequencial_nota_entrada = p_nota) o
$$;
