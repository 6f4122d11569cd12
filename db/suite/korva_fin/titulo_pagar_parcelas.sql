-- What the payable title's document fields and its instalments read and write: the supplier's
-- status, the user's local billing company, the due dates of entry invoices, and the copy of a
-- title into one instalment with its cost lines.

-- ---- supplier status

-- A supplier blocked by the purchasing department; its titles cannot be entered.
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) NOT NULL DEFAULT 0;

-- The supplier's status: 'B' while blocked, else its own flag ('A' active, 'I' inactive); NULL
-- for an unknown supplier.
CREATE FUNCTION korva_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN f.bloqueado = 1 THEN 'B' ELSE f.situacao END
      FROM korva_mat.fornecedor f
     WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;

-- ---- local billing company of a user

-- Per company and user, the local company whose titles of entry invoices the user enters: it
-- fills and locks the title's local company. Kept by the finance administrators.
CREATE TABLE korva_fin.parametro_local_cobranca (
    codigo_empresa       numeric(4) NOT NULL REFERENCES korva_fis.empresa,
    usuario              varchar(30) NOT NULL,
    codigo_empresa_local numeric(4) NOT NULL REFERENCES korva_fis.empresa,
    PRIMARY KEY (codigo_empresa, usuario)
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.parametro_local_cobranca FROM korva_usuario;

-- ---- due dates of entry invoices

-- (korva_mat.vencimentos_nota is made with the entry invoices' other tables, titulo_pagar_historico.sql.)
CREATE INDEX titulo_pagar_nota_entrada ON korva_fin.titulo_pagar (sequencial_nota_entrada);

-- ---- instalments of a title

-- Inserts one instalment copied from the stored source title: its number, due date (both the
-- original and the current one), value and origin; for a forecast ('P') the issue date and the
-- local company given, else the source's. The last instalment of a title that keeps its origin
-- and has an entry invoice takes what the invoice still lacks (its total less every title of
-- the invoice) when that is above 0. A title with the same number, company, species and
-- supplier is not inserted: duplicado comes back true and sequencial NULL. The caller commits.
CREATE FUNCTION korva_fin.gera_parcela_titulo_pagar(
    p_fonte numeric, p_numero varchar, p_vencimento timestamp, p_valor numeric,
    p_origem varchar, p_emissao timestamp, p_empresa_local numeric, p_ultima boolean,
    p_codigo_usuario numeric, p_usuario varchar,
    OUT sequencial numeric, OUT valor numeric, OUT duplicado boolean)
    LANGUAGE plpgsql
AS $$
DECLARE
    f korva_fin.titulo_pagar%ROWTYPE;
    falta numeric;
BEGIN
    -- Two generations from one title (or one invoice) take their turns: the duplicate check
    -- and what the invoice still lacks are read after the other one committed.
    SELECT * INTO STRICT f FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_fonte
       FOR UPDATE;
    valor := p_valor;
    duplicado := false;
    IF p_ultima AND p_origem <> 'P' AND f.sequencial_nota_entrada IS NOT NULL THEN
        SELECT n.valor_total - coalesce((SELECT sum(t.valor) FROM korva_fin.titulo_pagar t
                                          WHERE t.sequencial_nota_entrada = n.id_nota_entrada), 0)
          INTO falta
          FROM korva_mat.nota_entrada n
         WHERE n.id_nota_entrada = f.sequencial_nota_entrada
           FOR UPDATE OF n;
        IF falta > 0 THEN
            valor := falta;
        END IF;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                WHERE t.numero_titulo = p_numero AND t.codigo_empresa = f.codigo_empresa
                  AND t.sequencial_especie_titulo = f.sequencial_especie_titulo
                  AND t.codigo_fornecedor IS NOT DISTINCT FROM f.codigo_fornecedor) THEN
        duplicado := true;
        RETURN;
    END IF;
    sequencial := nextval('korva_fin.sq_titulo_pagar');
    INSERT INTO korva_fin.titulo_pagar (
        sequencial_titulo_pagar, numero_titulo, data_vencimento, data_vencimento_original, valor,
        origem, data_emissao, codigo_empresa_local,
        codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto,
        data_desconto, sequencial_especie_titulo, abatimento, despesas, codigo_empresa,
        codigo_indice, numero_titulo_banco, codigo_objeto_custo, codigo_banco, desconto_diario,
        sequencial_nota_entrada, juros_multa, juros_mora, id_contrato, valor_juros, observacao,
        modalidade_pagamento, campo_livre, codigo_agencia_fornecedor, digito_agencia_fornecedor,
        codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
        tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento,
        digito_codigo_barra, nosso_numero, codigo_usuario, usuario_criacao)
    VALUES (
        sequencial, p_numero, date_trunc('day', p_vencimento), date_trunc('day', p_vencimento),
        valor, p_origem,
        CASE WHEN p_origem = 'P' THEN date_trunc('day', p_emissao) ELSE f.data_emissao END,
        CASE WHEN p_origem = 'P' THEN p_empresa_local ELSE f.codigo_empresa_local END,
        f.codigo_empenho, f.codigo_fornecedor, f.multa, f.mora_diaria, f.desconto,
        f.tipo_desconto, f.data_desconto, f.sequencial_especie_titulo, f.abatimento, f.despesas,
        f.codigo_empresa, f.codigo_indice, f.numero_titulo_banco, f.codigo_objeto_custo,
        f.codigo_banco, f.desconto_diario, f.sequencial_nota_entrada, f.juros_multa, f.juros_mora,
        f.id_contrato, f.valor_juros, f.observacao, f.modalidade_pagamento, f.campo_livre,
        f.codigo_agencia_fornecedor, f.digito_agencia_fornecedor, f.codigo_banco_fornecedor,
        f.conta_corrente_fornecedor, f.digito_conta_fornecedor, f.tipo_documento,
        f.finalidade_doc, f.tipo_conta, f.instrucao, f.carteira, f.fator_vencimento,
        f.digito_codigo_barra, f.nosso_numero, p_codigo_usuario, p_usuario);
END
$$;

-- Copies the cost lines of the source title to a new title that has none yet, scaled so that
-- they add up to the new title's value: each line is its share of the value, to the cent (half
-- away from zero), and the last line (by key) takes what remains, so 600 and 400 copied to 300
-- become 180 and 120. Lines that add up to 0 are copied as they are, the last one corrected so
-- that they add up to the value. Returns how many lines were copied. The caller commits.
CREATE FUNCTION korva_fin.copia_rateio_custo(p_valor numeric, p_novo numeric, p_fonte numeric)
    RETURNS integer
    LANGUAGE plpgsql
AS $$
DECLARE
    copiadas integer;
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_novo) THEN
        RETURN 0;
    END IF;
    INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                                              codigo_objeto_custo, codigo_empenho, origem,
                                              id_historico, valor)
    SELECT nextval('korva_fin.sq_custo_titulo_pagar'), p_novo, l.codigo_objeto_custo,
           l.codigo_empenho, l.origem, l.id_historico,
           CASE WHEN l.n = l.linhas
                THEN p_valor - coalesce(sum(l.parte) OVER (ORDER BY l.n ROWS BETWEEN UNBOUNDED
                                                           PRECEDING AND 1 PRECEDING), 0)
                ELSE l.parte END
      FROM (SELECT c.*, row_number() OVER (ORDER BY c.id_custo_titulo_pagar) n,
                   count(*) OVER () linhas,
                   CASE WHEN sum(c.valor) OVER () = 0 THEN c.valor
                        ELSE round(c.valor * p_valor / sum(c.valor) OVER (), 2) END parte
              FROM korva_fin.custo_titulo_pagar c
             WHERE c.sequencial_titulo_pagar = p_fonte) l
     ORDER BY l.n;
    GET DIAGNOSTICS copiadas = ROW_COUNT;
    RETURN copiadas;
END
$$;
