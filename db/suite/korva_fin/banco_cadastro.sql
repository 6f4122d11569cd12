-- The bank register: the banks' agencies and current accounts, and what the bank row keeps
-- beyond its code and name: web page, the company's default current account at the bank, the
-- print layout of the bank's cheques (line and column of each item of up to three cheques on one
-- form) and the routine that prints the bank's slips. The layout columns default to 0 (one
-- cheque per form), as the register writes them when none is typed.
CREATE SEQUENCE korva_fin.sq_agencia;
CREATE TABLE korva_fin.agencia (
    sequencial_agencia numeric NOT NULL PRIMARY KEY DEFAULT nextval('korva_fin.sq_agencia'),
    -- An agency belongs to its bank: a bank's new code carries its agencies along.
    codigo_banco       numeric NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE,
    numero_agencia     varchar(10) NOT NULL,
    digito_agencia     varchar(2),
    nome               varchar(60) NOT NULL,
    cidade             varchar(60)
);
CREATE INDEX agencia_banco ON korva_fin.agencia (codigo_banco);

-- A current account of a company at an agency. Nothing makes numero_conta unique: two agencies
-- may hold accounts of the same number.
CREATE SEQUENCE korva_fin.sq_conta_corrente;
CREATE TABLE korva_fin.conta_corrente (
    sequencial_conta_corrente numeric NOT NULL PRIMARY KEY
                              DEFAULT nextval('korva_fin.sq_conta_corrente'),
    sequencial_agencia        numeric NOT NULL REFERENCES korva_fin.agencia,
    codigo_empresa            numeric REFERENCES korva_fis.empresa,
    numero_conta              numeric(20) NOT NULL,
    digito_conta              varchar(2),
    nome                      varchar(60) NOT NULL
);
CREATE INDEX conta_corrente_agencia ON korva_fin.conta_corrente (sequencial_agencia, numero_conta);

ALTER TABLE korva_fin.banco
    ADD COLUMN home_page                  varchar(100),
    ADD COLUMN quantidade_linhas          numeric(3) DEFAULT 0,
    ADD COLUMN largura                    numeric(4) DEFAULT 0,
    ADD COLUMN impressao_oitavos          numeric(1) DEFAULT 0,
    ADD COLUMN quantidade_cheques         numeric(1) DEFAULT 1,
    ADD COLUMN linha_valor                numeric(3) DEFAULT 0,
    ADD COLUMN coluna_valor               numeric(4) DEFAULT 0,
    ADD COLUMN linha_extenso1             numeric(3) DEFAULT 0,
    ADD COLUMN coluna_extenso1            numeric(4) DEFAULT 0,
    ADD COLUMN linha_extenso2             numeric(3) DEFAULT 0,
    ADD COLUMN coluna_extenso2            numeric(4) DEFAULT 0,
    ADD COLUMN linha_nominal              numeric(3) DEFAULT 0,
    ADD COLUMN coluna_nominal             numeric(4) DEFAULT 0,
    ADD COLUMN linha_data                 numeric(3) DEFAULT 0,
    ADD COLUMN coluna_data                numeric(4) DEFAULT 0,
    ADD COLUMN linha_ano                  numeric(3) DEFAULT 0,
    ADD COLUMN coluna_ano                 numeric(4) DEFAULT 0,
    ADD COLUMN coluna_valor_cheque2       numeric(4) DEFAULT 0,
    ADD COLUMN coluna_extenso1_cheque2    numeric(4) DEFAULT 0,
    ADD COLUMN coluna_extenso2_cheque2    numeric(4) DEFAULT 0,
    ADD COLUMN coluna_nominal_cheque2     numeric(4) DEFAULT 0,
    ADD COLUMN coluna_data_cheque2        numeric(4) DEFAULT 0,
    ADD COLUMN coluna_ano_cheque2         numeric(4) DEFAULT 0,
    ADD COLUMN coluna_valor_cheque3       numeric(4) DEFAULT 0,
    ADD COLUMN coluna_extenso1_cheque3    numeric(4) DEFAULT 0,
    ADD COLUMN coluna_extenso2_cheque3    numeric(4) DEFAULT 0,
    ADD COLUMN coluna_nominal_cheque3     numeric(4) DEFAULT 0,
    ADD COLUMN coluna_data_cheque3        numeric(4) DEFAULT 0,
    ADD COLUMN coluna_ano_cheque3         numeric(4) DEFAULT 0,
    -- Removing the default account leaves the bank without one.
    ADD COLUMN sequencial_conta_corrente  numeric
                                          REFERENCES korva_fin.conta_corrente ON DELETE SET NULL,
    -- Other programs run it by this name: only a routine name (identifiers joined by dots).
    ADD COLUMN procedure_imprime_boleto   varchar(100)
        CHECK (procedure_imprime_boleto ~ '^[A-Za-z_][A-Za-z0-9_$]*(\.[A-Za-z_][A-Za-z0-9_$]*)*$'),
    -- Kept by the suite's finance programs; the module only reads them.
    ADD COLUMN taxa                       numeric(15,2),
    ADD COLUMN endereco                   varchar(100),
    ADD COLUMN cidade                     varchar(60),
    ADD COLUMN cep                        varchar(9),
    ADD COLUMN sequencial_conta_garantida numeric,
    ADD COLUMN incide_fluxo               numeric(1),
    ADD COLUMN sequencial_conta_cobranca  numeric;
