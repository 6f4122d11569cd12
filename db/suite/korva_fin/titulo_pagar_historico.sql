-- What the payment history of a payable title reads: the payment's amounts and type, invoice
-- payments (approved and awaiting the workflow), return-invoice deductions, reversals, the
-- entry invoices behind a title with their attachments and due-date rows, receivable titles
-- that reimburse supplier advances, and the purchase orders delivered with an invoice. All of
-- it is written by other modules of the suite: application roles only read it.

ALTER TABLE korva_fin.movimento_bancario
    ADD COLUMN IF NOT EXISTS data_movimento timestamp(0) without time zone;

ALTER TABLE korva_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa varchar(10),
    ADD COLUMN IF NOT EXISTS valor_bruto       numeric,
    ADD COLUMN IF NOT EXISTS acrescimo1        numeric,
    ADD COLUMN IF NOT EXISTS acrescimo2        numeric,
    ADD COLUMN IF NOT EXISTS desconto1         numeric,
    ADD COLUMN IF NOT EXISTS desconto2         numeric,
    ADD COLUMN IF NOT EXISTS valor_cotacao     numeric,
    ADD COLUMN IF NOT EXISTS observacao        varchar(4000);

-- Reversals: the reversed movement, the movement the reversal generated, and the payments of
-- each title it undid (moved here from the title's payments).
CREATE TABLE korva_fin.estorno_pagamento (
    id_estorno_pagamento          numeric NOT NULL PRIMARY KEY,
    id_movimento_bancario         numeric NOT NULL REFERENCES korva_fin.movimento_bancario,
    id_movimento_bancario_estorno numeric NOT NULL REFERENCES korva_fin.movimento_bancario,
    data                          timestamp(0) without time zone NOT NULL,
    usuario                       varchar(30),
    data_criacao                  timestamp(0) without time zone
);
CREATE TABLE korva_fin.estorno_pagamento_titulo (
    id_estorno_pagamento    numeric NOT NULL REFERENCES korva_fin.estorno_pagamento,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    codigo_tipo_baixa       varchar(10),
    valor_bruto             numeric,
    acrescimo1              numeric,
    acrescimo2              numeric,
    desconto1               numeric,
    desconto2               numeric,
    valor_pago              numeric NOT NULL,
    moeda_pagamento         numeric,
    valor_cotacao           numeric,
    observacao              varchar(4000)
);
CREATE INDEX estorno_pagamento_titulo_titulo
    ON korva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Return invoices and the invoice payments that deduct them.
CREATE TABLE korva_mat.nota_devolucao (
    id_nota_devolucao  numeric NOT NULL PRIMARY KEY,
    numero_nota_saida  numeric NOT NULL
);

-- Payments of a title by an invoice (another title, FATURA, pays it), and those still waiting
-- for the approval workflow (situacao 'P').
CREATE TABLE korva_fin.pagamento_fatura (
    id_pagamento_fatura     numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_fatura       numeric REFERENCES korva_fin.titulo_pagar,
    data                    timestamp(0) without time zone NOT NULL,
    codigo_tipo_baixa       varchar(10),
    valor_bruto             numeric,
    acrescimo1              numeric,
    acrescimo2              numeric,
    desconto1               numeric,
    desconto2               numeric,
    valor_liquido           numeric NOT NULL,
    observacao              varchar(4000),
    usuario                 varchar(30),
    data_criacao            timestamp(0) without time zone
);
CREATE INDEX pagamento_fatura_titulo ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE TABLE korva_mat.nota_devolucao_abatimento (
    id_pagamento_fatura numeric NOT NULL REFERENCES korva_fin.pagamento_fatura,
    id_nota_devolucao   numeric NOT NULL REFERENCES korva_mat.nota_devolucao
);
CREATE TABLE korva_ger.pagamento_fatura_wf (
    id_pagamento_fatura_wf  numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_fatura       numeric REFERENCES korva_fin.titulo_pagar,
    situacao                varchar(1) NOT NULL DEFAULT 'P',
    data                    timestamp(0) without time zone NOT NULL,
    codigo_tipo_baixa       varchar(10),
    valor_bruto             numeric,
    acrescimo1              numeric,
    acrescimo2              numeric,
    desconto1               numeric,
    desconto2               numeric,
    valor_liquido           numeric NOT NULL,
    observacao              varchar(4000),
    usuario                 varchar(30),
    data_criacao            timestamp(0) without time zone
);
CREATE INDEX pagamento_fatura_wf_titulo ON korva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- Entry invoices: category, kind and dates shown in the title's invoice list, their
-- attachments, the due-date rows tying an invoice to the titles that pay it, and the purchase
-- orders delivered with it.
CREATE TABLE korva_mat.categoria_nota_entrada (
    sequencial_categoria_entrada numeric NOT NULL PRIMARY KEY,
    descricao                    varchar(60) NOT NULL
);
ALTER TABLE korva_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS especie                      varchar(10),
    ADD COLUMN IF NOT EXISTS data_entrada                 timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric
        REFERENCES korva_mat.categoria_nota_entrada;
CREATE TABLE korva_mat.nota_entrada_anexos (
    id_nota_entrada_anexos  numeric NOT NULL PRIMARY KEY,
    sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    descricao               varchar(250),
    nome_arquivo            varchar(260),
    arquivo                 bytea
);
CREATE INDEX nota_entrada_anexos_nota ON korva_mat.nota_entrada_anexos (sequencial_nota_entrada);
CREATE TABLE korva_mat.vencimentos_nota (
    id_vencimentos_nota     numeric NOT NULL PRIMARY KEY,
    sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    valor_pago              numeric
);
CREATE INDEX vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);
CREATE INDEX vencimentos_nota_nota ON korva_mat.vencimentos_nota (sequencial_nota_entrada);
CREATE TABLE korva_mat.ordem_compra_entregue (
    sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
    numero_ordem_compra     numeric NOT NULL
);

-- The settlement's advance value, shown for the invoices of a settlement.
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS valor_adiantamento numeric;

-- Receivable titles, their receipts, and the supplier advances they reimburse.
CREATE TABLE korva_fin.titulo_receber (
    sequencial_titulo_receber numeric NOT NULL PRIMARY KEY,
    codigo_empresa            numeric(4) NOT NULL,
    numero_titulo             varchar(30),
    valor                     numeric NOT NULL,
    data_baixa                timestamp(0) without time zone
);
CREATE TABLE korva_fin.recebimento_titulo (
    sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
    data_recebimento          timestamp(0) without time zone NOT NULL,
    valor_recebido            numeric NOT NULL
);
CREATE TABLE korva_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor numeric NOT NULL REFERENCES korva_fin.adiantamento_fornecedor,
    sequencial_titulo_receber  numeric NOT NULL REFERENCES korva_fin.titulo_receber
);
ALTER TABLE korva_fin.adiantamento_fornecedor
    ADD COLUMN IF NOT EXISTS valor_adiantamento numeric;
CREATE TABLE korva_ven.adiantamento_viagem (
    id_adiantamento_viagem     numeric NOT NULL PRIMARY KEY,
    id_adiantamento_fornecedor numeric REFERENCES korva_fin.adiantamento_fornecedor
);
-- The occurrence type that compensates an advance title, per company.
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric;

REVOKE INSERT, UPDATE, DELETE ON korva_fin.estorno_pagamento, korva_fin.estorno_pagamento_titulo,
    korva_mat.nota_devolucao, korva_fin.pagamento_fatura, korva_mat.nota_devolucao_abatimento,
    korva_ger.pagamento_fatura_wf, korva_mat.categoria_nota_entrada, korva_mat.nota_entrada_anexos,
    korva_mat.vencimentos_nota, korva_mat.ordem_compra_entregue, korva_fin.titulo_receber,
    korva_fin.recebimento_titulo, korva_fin.adiantamento_resarcimento, korva_ven.adiantamento_viagem
    FROM korva_usuario;

-- The attachment editor takes descriptions of up to 250 characters.
ALTER TABLE korva_fin.titulo_pagar_anexos ALTER COLUMN descricao TYPE varchar(250);

-- What the contract and enrolment searches of a title list.
ALTER TABLE korva_fin.contrato
    ADD COLUMN IF NOT EXISTS codigo_empresa  numeric(4),
    ADD COLUMN IF NOT EXISTS data            timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS valor           numeric;
ALTER TABLE korva_fin.tipo_contrato
    ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric;
ALTER TABLE korva_acad.matricula
    ADD COLUMN IF NOT EXISTS ano                   numeric(4),
    ADD COLUMN IF NOT EXISTS id_pessoa_matriculada numeric REFERENCES korva_acad.pessoa,
    ADD COLUMN IF NOT EXISTS situacao              varchar(20);

-- A conversion's company and the value each origin title gave to it.
ALTER TABLE korva_fin.conversao_titulo_pagar ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
ALTER TABLE korva_fin.item_conversao_pagar ADD COLUMN IF NOT EXISTS valor numeric;
