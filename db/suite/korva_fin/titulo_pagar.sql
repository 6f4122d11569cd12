-- Payable titles and what their windows read: suppliers, commitments and ledger accounts, the
-- species each user may use, currency rates, contracts, payments, approvals, cost lines,
-- occurrences and modalities of a title.

-- ---- suite switches and company parameters the payable windows read

ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS moeda_nacional numeric,
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric,
    ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric,
    ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1),
    ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1),
    ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20),
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1),
    ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30),
    ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30),
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne timestamp(0) without time zone;

-- The currency a company keeps its books in.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric;

-- Finance parameters of a company: changes to approved titles, the default collection place,
-- the longest due period of a title with cost lines.
ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(4),
    ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric;

-- Whether titles of a species must have their cost fully apportioned.
ALTER TABLE korva_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1);

-- An entry invoice's origin and the date it entered the stock.
ALTER TABLE korva_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS data_entrada timestamp(0) without time zone;

ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- Employee rights of the payables: seeing other users' titles and changing cost lines.
ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1),
    ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1),
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1);

-- Accounting parameters by name (numeric values).
CREATE TABLE korva_fis.parametro_contabil (
    nome    varchar(60) NOT NULL PRIMARY KEY,
    valor_n numeric
);
REVOKE INSERT, UPDATE, DELETE ON korva_fis.parametro_contabil FROM korva_usuario;

-- The companies the logged-in user may work with.
CREATE VIEW korva.empresas_permitidas AS
    SELECT codigo_empresa FROM korva.usuario_empresa WHERE usuario = upper(session_user);

-- Branches: codigo_empresa_filial is a branch of codigo_empresa.
CREATE TABLE korva_fis.filial (
    codigo_empresa        numeric(4) NOT NULL,
    codigo_empresa_filial numeric(4) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- ---- currency rates

-- The rate of a currency or index from a date on.
CREATE TABLE korva_fin.indice_valor (
    codigo_indice numeric NOT NULL REFERENCES korva_fin.indice,
    data          timestamp(0) without time zone NOT NULL,
    valor         numeric NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

-- ---- suppliers

CREATE TABLE korva_mat.fornecedor (
    codigo_fornecedor         numeric NOT NULL PRIMARY KEY,
    id_entidade               numeric REFERENCES korva_ven.entidade,
    razao_social              varchar(100) NOT NULL,
    nome_fantasia             varchar(60),
    cgc                       varchar(18),
    tipo_pessoa               varchar(1),
    situacao                  varchar(1) NOT NULL DEFAULT 'A',
    codigo_banco              numeric,
    codigo_agencia            numeric,
    digito_agencia            varchar(2),
    conta_corrente_fornecedor numeric,
    digito_conta_corrente     varchar(2),
    tipo_conta                varchar(2),
    tipo_chave                varchar(2),
    chave_pix                 varchar(100)
);
CREATE INDEX fornecedor_entidade ON korva_mat.fornecedor (id_entidade);

-- The favoured entity of a registered bank account (an account of one entity paid to another).
ALTER TABLE korva_fin.conta_corrente_entidade
    ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric;

-- ---- commitments (budget codes), ledger accounts, cost objects

CREATE TABLE korva_ger.grupo_empenho (
    id_grupo_empenho numeric NOT NULL PRIMARY KEY,
    descricao        varchar(60) NOT NULL,
    tipo             varchar(1) NOT NULL
);

-- A commitment code is a number; with the unified chart of accounts it is the number of a
-- ledger account (korva_fis.conta_contabil.conta).
CREATE TABLE korva_ger.empenho (
    codigo_empenho          numeric NOT NULL PRIMARY KEY,
    descricao               varchar(100) NOT NULL,
    ativo                   numeric(1) NOT NULL DEFAULT 1,
    tipo_empenho_financeiro numeric(1) NOT NULL DEFAULT 1,
    id_grupo_empenho        numeric REFERENCES korva_ger.grupo_empenho
);

CREATE TABLE korva_ger.objeto_custo (
    codigo_objeto_custo numeric NOT NULL PRIMARY KEY,
    descricao           varchar(100) NOT NULL,
    ativo               numeric(1) NOT NULL DEFAULT 1
);

-- Which cost objects a company may charge to a commitment.
CREATE TABLE korva_ger.empenho_conta (
    codigo_empenho      numeric NOT NULL REFERENCES korva_ger.empenho,
    codigo_empresa      numeric(4) NOT NULL,
    codigo_objeto_custo numeric NOT NULL REFERENCES korva_ger.objeto_custo,
    PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);

-- The cost objects an employee may charge.
CREATE TABLE korva_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric NOT NULL REFERENCES korva_ger.objeto_custo,
    codigo_funcionario  numeric NOT NULL,
    PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
REVOKE INSERT, UPDATE, DELETE ON korva_ger.objeto_custo_funcionario FROM korva_usuario;

-- Apportionment tables (lists of commitments and cost objects with their shares).
CREATE TABLE korva_ger.tabela_rateio (
    id_tabela_rateio numeric NOT NULL PRIMARY KEY,
    descricao        varchar(100) NOT NULL
);

CREATE SEQUENCE korva_fis.sq_conta_contabil;
CREATE TABLE korva_fis.conta_contabil (
    codigo_conta_contabil     numeric NOT NULL PRIMARY KEY,
    codigo_empresa            numeric(4) NOT NULL,
    conta                     numeric NOT NULL,
    descricao                 varchar(100) NOT NULL,
    codigo_conta_contabil_pai numeric REFERENCES korva_fis.conta_contabil,
    ativa                     numeric(1) NOT NULL DEFAULT 1,
    visivel_financeiro        numeric(1) NOT NULL DEFAULT 1,
    possui_centro_custo       numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX conta_contabil_conta ON korva_fis.conta_contabil (conta);

CREATE TABLE korva_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil numeric NOT NULL REFERENCES korva_fis.conta_contabil,
    codigo_objeto_custo   numeric NOT NULL REFERENCES korva_ger.objeto_custo,
    PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- Accounting history texts.
CREATE TABLE korva_fis.historico (
    id_historico     numeric NOT NULL PRIMARY KEY,
    codigo_historico numeric NOT NULL UNIQUE,
    descricao        varchar(200) NOT NULL
);

-- ---- species of title each user may use (a rights table)

CREATE TABLE korva_fin.especie_titulo_usuario (
    id_especie_titulo numeric NOT NULL REFERENCES korva_fin.especie_titulo,
    usuario           varchar(30) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.especie_titulo_usuario FROM korva_usuario;

-- ---- contracts

CREATE TABLE korva_fin.tipo_contrato (
    id_tipo_contrato numeric NOT NULL PRIMARY KEY,
    descricao        varchar(60) NOT NULL,
    tipo             varchar(2) NOT NULL
);

CREATE TABLE korva_fin.contrato (
    id_contrato       numeric NOT NULL PRIMARY KEY,
    descricao         varchar(100),
    id_tipo_contrato  numeric NOT NULL REFERENCES korva_fin.tipo_contrato,
    codigo_fornecedor numeric REFERENCES korva_mat.fornecedor
);

-- ---- academic enrolments (only when the academic module is in use)

CREATE TABLE korva_acad.curso (
    id_curso       numeric NOT NULL PRIMARY KEY,
    descricao      varchar(100) NOT NULL,
    codigo_empresa numeric(4) NOT NULL
);
CREATE TABLE korva_acad.serie (
    id_serie  numeric NOT NULL PRIMARY KEY,
    id_curso  numeric NOT NULL REFERENCES korva_acad.curso,
    descricao varchar(60)
);
CREATE TABLE korva_acad.pessoa (
    id_pessoa numeric NOT NULL PRIMARY KEY,
    nome      varchar(100) NOT NULL
);
CREATE TABLE korva_acad.matricula (
    id_matricula           numeric NOT NULL PRIMARY KEY,
    id_serie               numeric NOT NULL REFERENCES korva_acad.serie,
    id_pessoa_contratante  numeric REFERENCES korva_acad.pessoa
);

-- ---- the payable title

-- No title has key 1: a caller opens the title list with key 1 to get an empty list it can
-- insert into.
CREATE SEQUENCE korva_fin.sq_titulo_pagar START WITH 2 MINVALUE 2;
CREATE TABLE korva_fin.titulo_pagar (
    sequencial_titulo_pagar      numeric NOT NULL PRIMARY KEY,
    codigo_empresa               numeric(4) NOT NULL,
    codigo_empresa_local         numeric(4),
    origem                       varchar(1) NOT NULL DEFAULT 'D',
    sequencial_especie_titulo    numeric NOT NULL REFERENCES korva_fin.especie_titulo,
    numero_titulo                varchar(30) NOT NULL,
    numero_titulo_banco          varchar(30),
    codigo_fornecedor            numeric,
    codigo_cliente               numeric,
    codigo_favorecido            numeric,
    id_conta_corrente_entidade   numeric,
    razao_social_favorecido      varchar(100),
    tipo_pessoa_favorecido       varchar(1),
    cnpj_cpf_favorecido          varchar(18),
    codigo_banco_fornecedor      numeric,
    codigo_agencia_fornecedor    numeric,
    digito_agencia_fornecedor    varchar(2),
    conta_corrente_fornecedor    numeric,
    digito_conta_fornecedor      varchar(2),
    tipo_conta                   varchar(2),
    data_emissao                 timestamp(0) without time zone,
    data_vencimento_original     timestamp(0) without time zone,
    data_vencimento              timestamp(0) without time zone,
    valor                        numeric NOT NULL DEFAULT 0,
    codigo_indice                numeric NOT NULL REFERENCES korva_fin.indice,
    multa                        numeric DEFAULT 0,
    juros_multa                  numeric DEFAULT 0,
    mora_diaria                  numeric DEFAULT 0,
    juros_mora                   numeric DEFAULT 0,
    valor_juros                  numeric DEFAULT 0,
    desconto                     numeric DEFAULT 0,
    tipo_desconto                varchar(1),
    data_desconto                timestamp(0) without time zone,
    desconto_diario              numeric DEFAULT 0,
    abatimento                   numeric DEFAULT 0,
    despesas                     numeric DEFAULT 0,
    taxa_boleto                  numeric,
    valor_carteira               numeric,
    valor_documento              numeric,
    data_fechamento_cambio       timestamp(0) without time zone,
    valor_fechamento_cambio      numeric,
    modalidade_pagamento         varchar(2),
    codigo_banco                 numeric,
    carteira                     varchar(10),
    nosso_numero                 varchar(30),
    fator_vencimento             varchar(10),
    campo_livre                  varchar(30),
    digito_codigo_barra          varchar(1),
    tipo_documento               varchar(10),
    finalidade_doc               varchar(10),
    instrucao                    varchar(60),
    codigo_objeto_custo          numeric,
    codigo_empenho               numeric,
    id_contrato                  numeric,
    documento                    varchar(60),
    sequencial_nota_entrada      numeric,
    observacao                   text,
    observacao_pagfor            varchar(40),
    usuario_criacao              varchar(30),
    codigo_usuario               numeric,
    compra_gado_aprovada         numeric(1),
    id_boletim_ocorrencia_dev    numeric,
    id_boletim_ocorrencia_gnre   numeric,
    sequencial_tributacao_entrada numeric,
    id_cte_viagem                numeric,
    id_adiantamento_fornecedor   numeric,
    sequencial_romaneio          numeric,
    -- written by the settlement, approval and electronic-payment modules of the suite
    data_baixa                   timestamp(0) without time zone,
    valor_pago                   numeric,
    pedido_cheque                numeric(1),
    usuario_baixa                varchar(30),
    codigo_tipo_baixa            numeric,
    justificativa                varchar(400),
    numero_recno_dataflex        numeric,
    finalidade_cheque            varchar(60),
    finalidade_titulo            varchar(60),
    codigo_representante         numeric,
    ano_nosso_numero             numeric,
    status_pagfor                varchar(2),
    data_baixa_pagfor            timestamp(0) without time zone,
    situacao_aprovacao           varchar(1) NOT NULL DEFAULT 'N'
                                 CHECK (situacao_aprovacao IN ('N', 'V', 'A', 'R')),
    usuario_aprovacao_pagto      varchar(30),
    data_aprovacao_pagto         timestamp(0) without time zone,
    usuario_redirecionamento     varchar(30),
    data_redirecionamento        timestamp(0) without time zone,
    data_criacao                 timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0),
    data_envio                   timestamp(0) without time zone,
    data_integracao              timestamp(0) without time zone,
    excluir_fluxo_caixa          numeric(1),
    id_integracao_contabil       numeric,
    titulo_icms_frete            numeric(1),
    pagamento_antecipado_liberado numeric(1)
);
CREATE INDEX titulo_pagar_vencimento ON korva_fin.titulo_pagar (data_vencimento);
CREATE INDEX titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor);
-- This module never deletes a title.
REVOKE DELETE ON korva_fin.titulo_pagar FROM korva_usuario;

-- Approval history (A approval, V visa, R refusal), written by the approval module.
CREATE TABLE korva_fin.titulo_pagar_aprovacao (
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    tipo                    varchar(1) NOT NULL,
    usuario                 varchar(30) NOT NULL,
    data                    timestamp(0) without time zone NOT NULL
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar_aprovacao FROM korva_usuario;

-- Exchange contracts of a foreign-currency title.
CREATE TABLE korva_fin.contrato_cambio (
    id_contrato_cambio      numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    numero_contrato         varchar(30),
    valor_cambio            numeric NOT NULL
);

-- Supplier advances (paid before the invoice) and the title that pays each.
CREATE TABLE korva_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar    numeric REFERENCES korva_fin.titulo_pagar,
    codigo_fornecedor          numeric,
    valor                      numeric
);

-- Bank movements and the payments of titles (written by the settlement module).
CREATE TABLE korva_fin.movimento_bancario (
    id_movimento_bancario numeric NOT NULL PRIMARY KEY,
    codigo_banco          numeric,
    agencia               varchar(10),
    conta_corrente        varchar(20),
    codigo_especie        varchar(10),
    documento             varchar(30),
    situacao              varchar(1),
    usuario               varchar(30),
    data_criacao          timestamp(0) without time zone
);
CREATE TABLE korva_fin.pagamento_titulo (
    sequencial_pagamento_titulo numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar     numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    id_movimento_bancario       numeric REFERENCES korva_fin.movimento_bancario,
    id_titulo_pagar_modalidade  numeric,
    data_pagamento              timestamp(0) without time zone NOT NULL,
    valor_pago                  numeric NOT NULL,
    moeda_pagamento             numeric
);
CREATE INDEX pagamento_titulo_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.movimento_bancario, korva_fin.pagamento_titulo
    FROM korva_usuario;

-- Items of electronic-payment files; RETORNO is the bank's answer, empty while awaited.
CREATE TABLE korva_fin.item_pagamento_eletronico (
    id_item_pagamento_eletronico numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar      numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    id_titulo_pagar_modalidade   numeric,
    retorno                      varchar(2)
);

-- Cost lines of a title.
CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar;
CREATE TABLE korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar   numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    codigo_empenho          numeric,
    codigo_objeto_custo     numeric,
    valor                   numeric NOT NULL DEFAULT 0,
    origem                  varchar(1),
    observacao              varchar(500),
    id_historico            numeric
);
CREATE INDEX custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Occurrence types and occurrences: korva_fin/ocorrencia_pagar.sql.

-- ---- what only the suite's other modules change

-- Approval, settlement and payment columns of a title change only through the modules that
-- own them (routines running as the owner); an application role's save writes them back as
-- they are. The favoured party of an approved title is fixed until its approval is undone.
CREATE FUNCTION korva_fin.titulo_pagar_protegido() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF korva.escrita_de_rotina() THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF NEW.situacao_aprovacao <> 'N' OR NEW.data_baixa IS NOT NULL
           OR coalesce(NEW.valor_pago, 0) <> 0 THEN
            RAISE EXCEPTION 'Um título novo começa pendente e em aberto!' USING ERRCODE = '42501';
        END IF;
        RETURN NEW;
    END IF;
    IF NEW.situacao_aprovacao IS DISTINCT FROM OLD.situacao_aprovacao
       OR NEW.data_baixa IS DISTINCT FROM OLD.data_baixa
       OR NEW.valor_pago IS DISTINCT FROM OLD.valor_pago THEN
        RAISE EXCEPTION 'A aprovação e a baixa do título só mudam pelos seus processos!'
            USING ERRCODE = '42501';
    END IF;
    IF OLD.situacao_aprovacao = 'A'
       AND coalesce(NEW.codigo_favorecido, 0) > 0
       AND NEW.codigo_favorecido IS DISTINCT FROM OLD.codigo_favorecido THEN
        RAISE EXCEPTION 'Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!'
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;
-- The function must run as the caller so escrita_de_rotina sees who writes.
CREATE TRIGGER titulo_pagar_protegido BEFORE INSERT OR UPDATE ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_pagar_protegido();
