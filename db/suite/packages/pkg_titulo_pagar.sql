-- Finance functions the payable-title statements call: currency rates, a title's liquidated,
-- open, paid and updated values, a description of its favoured party, and whether a ledger
-- account has children. None changes anything.
RESET ROLE;
CREATE SCHEMA pkg_titulo_pagar AUTHORIZATION korva;
CREATE SCHEMA pkg_conta_contabil AUTHORIZATION korva;
GRANT USAGE ON SCHEMA pkg_titulo_pagar, pkg_conta_contabil TO korva_usuario;
SET ROLE korva;

-- The functions are PL/pgSQL so their statements' plans are kept for the session: the register
-- calls them for every title it lists.

-- The rate of a currency or index on a date: the last rate given on or before it; NULL when
-- there is none, but 1 for the national currency.
CREATE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
BEGIN
    -- The national currency is worth 1 when it carries no rates of its own.
    RETURN coalesce((SELECT v.valor FROM korva_fin.indice_valor v
                      WHERE v.codigo_indice = p_codigo_indice AND v.data <= p_data
                      ORDER BY v.data DESC
                      LIMIT 1),
                    (SELECT 1 FROM korva.config_korva c
                      WHERE c.moeda_nacional = p_codigo_indice
                      LIMIT 1));
END
$$;

-- What has been settled of a title up to a date, in the title's currency: payments in another
-- currency are converted at the rates of their dates (a missing rate counts the payment as is);
-- invoice payments and return-invoice deductions settle it in its own currency. The payment
-- history shows both as settled, so the open value is the value less both.
CREATE FUNCTION pkg_titulo_pagar.valor_liquidado(p_chave numeric, p_data timestamp,
                                                  p_codigo_indice numeric)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
BEGIN
    RETURN (SELECT coalesce(sum(CASE
               WHEN p.moeda_pagamento IS NULL OR p.moeda_pagamento = p_codigo_indice THEN p.valor_pago
               ELSE p.valor_pago
                    * coalesce(korva_fin.valor_indice(p.moeda_pagamento, p.data_pagamento), 1)
                    / coalesce(nullif(korva_fin.valor_indice(p_codigo_indice, p.data_pagamento), 0), 1)
           END), 0)
      FROM korva_fin.pagamento_titulo p
     WHERE p.sequencial_titulo_pagar = p_chave
       AND p.data_pagamento < CAST(p_data AS date) + 1)
         + (SELECT coalesce(sum(f.valor_liquido), 0)
              FROM korva_fin.pagamento_fatura f
             WHERE f.sequencial_titulo_pagar = p_chave
               AND f.data < CAST(p_data AS date) + 1);
END
$$;

-- Everything paid of a title.
CREATE FUNCTION pkg_titulo_pagar.valor_pago(p_chave numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
BEGIN
    RETURN (SELECT coalesce(sum(valor_pago), 0) FROM korva_fin.pagamento_titulo
             WHERE sequencial_titulo_pagar = p_chave);
END
$$;

-- The part of a title still to pay at a date: its value less rebate and what was paid by then;
-- 0 once it is settled.
CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_chave numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    t korva_fin.titulo_pagar%ROWTYPE;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_chave;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF t.data_baixa IS NOT NULL AND t.data_baixa < CAST(p_data AS date) + 1 THEN
        RETURN 0;
    END IF;
    RETURN greatest(round(t.valor - coalesce(t.abatimento, 0)
                          - pkg_titulo_pagar.valor_liquidado(p_chave, p_data, t.codigo_indice), 2), 0);
END
$$;

CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_chave numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
BEGIN
    RETURN pkg_titulo_pagar.valor_aberto(p_chave, CAST(CAST(LOCALTIMESTAMP(0) AS date) AS timestamp));
END
$$;

-- The updated value at a date: the net value the title window computes for that day, on what
-- is still open. One figure, shown as "Valor Atualizado" and computed as "Valor Líquido":
-- the open value (value less rebate and what was settled), the fine amount once the effective
-- due date is past, the daily interest amount for each day past it, the fixed interest, less
-- the discount up to its date (a value, or a percentage of the value) and the daily discount
-- for each day before the original due date (with a rebate only one of the two), plus the slip
-- fee. A due date on a weekend is not late on the following Monday. Never below 0.
CREATE FUNCTION pkg_titulo_pagar.valor_atualizado(p_chave numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    t korva_fin.titulo_pagar%ROWTYPE;
    aberto numeric;
    dia date := CAST(p_data AS date);
    vencimento date;
    atraso integer;
    bruto numeric;
    desconto numeric := 0;
    diario numeric := 0;
    liquido numeric;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_chave;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    aberto := pkg_titulo_pagar.valor_aberto(p_chave, p_data);
    IF aberto = 0 THEN
        RETURN 0;
    END IF;
    vencimento := CAST(t.data_vencimento_original AS date);
    IF vencimento IS NOT NULL AND extract(isodow FROM dia) = 1 THEN
        IF extract(isodow FROM vencimento) = 6 THEN
            vencimento := vencimento + 2;
        ELSIF extract(isodow FROM vencimento) = 7 THEN
            vencimento := vencimento + 1;
        END IF;
    END IF;
    atraso := coalesce(dia - vencimento, 0);
    bruto := aberto
        + CASE WHEN atraso > 0 AND coalesce(t.multa, 0) > 0 THEN t.multa ELSE 0 END
        + CASE WHEN atraso > 0 AND coalesce(t.mora_diaria, 0) > 0 THEN atraso * t.mora_diaria ELSE 0 END
        + CASE WHEN coalesce(t.valor_juros, 0) > 0 THEN t.valor_juros ELSE 0 END;
    IF t.data_desconto IS NOT NULL AND dia <= CAST(t.data_desconto AS date)
       AND coalesce(t.desconto, 0) > 0 THEN
        desconto := CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END;
    END IF;
    IF t.data_vencimento_original IS NOT NULL AND dia < CAST(t.data_vencimento_original AS date)
       AND coalesce(t.desconto_diario, 0) > 0 THEN
        diario := t.desconto_diario * (CAST(t.data_vencimento_original AS date) - dia);
    END IF;
    IF coalesce(t.abatimento, 0) <= 0 THEN
        liquido := bruto - desconto - diario;
    ELSIF desconto > 0 THEN
        liquido := bruto - desconto;
    ELSE
        liquido := bruto - diario;
    END IF;
    RETURN greatest(round(liquido + coalesce(t.taxa_boleto, 0), 2), 0);
END
$$;

-- A bank agency or account number as one kind, whichever way it is stored: the supplier keeps
-- them as numbers, the registered accounts as typed text, so "0456" and 456 are one agency.
CREATE FUNCTION korva_fin.numero_bancario(p_numero text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT ltrim(trim(p_numero), '0')
$$;

-- Who a title pays: the favoured party's name, else the customer's, else the supplier's.
CREATE FUNCTION korva_fin.descricao_titulo(p_chave numeric) RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(nullif(trim(t.razao_social_favorecido), ''), fv.razao_social, c.nome,
                    f.razao_social)
      FROM korva_fin.titulo_pagar t
      LEFT JOIN korva_mat.fornecedor fv ON fv.codigo_fornecedor = t.codigo_favorecido
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
      LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
     WHERE t.sequencial_titulo_pagar = p_chave
$$;

-- 0 when the ledger account has no child accounts, else the number of its children.
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT count(*) FROM korva_fis.conta_contabil
     WHERE codigo_conta_contabil_pai = p_codigo_conta_contabil
$$;
