-- Payment modalities of a payable title: one row per way of paying the title (or part of it)
-- through a bank's electronic-payment file. Columns in the order the insert and update
-- statements of the modality list write them.
CREATE SEQUENCE korva_fin.sq_titulo_pagar_modalidade;
CREATE TABLE korva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade    numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar       numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    valor                         numeric,
    modalidade_pagamento          varchar(3),
    razao_social_favorecido       varchar(100),
    tipo_pessoa_favorecido        varchar(1),
    cnpj_cpf_favorecido           varchar(20),
    codigo_banco_fornecedor       numeric,
    codigo_agencia_fornecedor     numeric,
    digito_agencia_fornecedor     varchar(2),
    conta_corrente_fornecedor     numeric,
    digito_conta_fornecedor       varchar(2),
    tipo_documento                varchar(20),
    campo_livre                   varchar(25),
    finalidade_doc                varchar(5),
    tipo_conta                    varchar(2),
    instrucao                     varchar(40),
    carteira                      varchar(5),
    valor_documento               numeric,
    fator_vencimento              varchar(4),
    codigo_banco                  numeric,
    codigo_empresa_local          varchar(30),
    digito_codigo_barra           varchar(1),
    nosso_numero                  varchar(30),
    hora_consulta_saldo           timestamp(0) without time zone,
    codigo_banco_modalidade       numeric,
    codigo_compensacao            varchar(3),
    id_parametro_pagamento_inss   numeric,
    descricao_modalidade          varchar(100),
    tipo_contribuinte             varchar(1),
    id_contribuinte               varchar(20),
    nome_contribuinte             varchar(100),
    codigo_receita_tributo        varchar(10),
    numero_referencia_tributo     varchar(30),
    codigo_divida_ativa           varchar(30),
    inscricao_estadual            varchar(20),
    numero_parcela_notificacao    varchar(20),
    exercicio                     varchar(8),
    renavam                       varchar(20),
    unidade_federativa            varchar(2),
    codigo_municipio              varchar(10),
    placa                         varchar(10),
    valor_receita_bruta_acumulada numeric DEFAULT 0,
    pagamento_fgts                numeric(1) DEFAULT 0,
    id_fgts                       varchar(20),
    numero_lacre_conect_social    varchar(20),
    digito_lacre_conect_social    varchar(2),
    codigo_filial                 varchar(3),
    linha_digitavel_boleto        varchar(48),
    valor_honorario               numeric,
    codigo_indice                 numeric DEFAULT 1,
    codigo_barra_boleto           varchar(48),
    valor_outras_entidades        numeric DEFAULT 0,
    id_tipo_codbar                numeric,
    novo_renavam                  varchar(20),
    codigo_rastreamento           varchar(30),
    reconhecimento_divida         varchar(2),
    codigo_motivo_alegacao        varchar(4),
    moeda                         varchar(1),
    data_vencimento_boleto        timestamp(0) without time zone,
    data_pagamento_boleto         timestamp(0) without time zone,
    razao_social_pagador          varchar(100),
    tipo_pessoa_pagador           varchar(1),
    cnpj_cpf_pagador              varchar(20),
    razao_social_sacador          varchar(100),
    tipo_pessoa_sacador           varchar(1),
    cnpj_cpf_sacador              varchar(20),
    tipo_chave                    varchar(2),
    chave_pix                     varchar(100),
    pix_qrcode                    varchar(1000),
    indicativo_forma_pagamento    varchar(2),
    comp_tipo_servico             varchar(5),
    finalidade_ted                varchar(5)
);
CREATE INDEX titulo_pagar_modalidade_titulo
    ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Electronic-payment items and payments point at the modality they paid.
CREATE INDEX item_pagamento_eletronico_modalidade
    ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX pagamento_titulo_modalidade
    ON korva_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- GPS (social security slip) payment codes, maintained by the payroll module.
CREATE TABLE korva_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss numeric NOT NULL PRIMARY KEY,
    codigo                      numeric(4) NOT NULL UNIQUE,
    descricao                   varchar(1000) NOT NULL
);
REVOKE INSERT, UPDATE, DELETE ON korva_rh.parametro_pagamento_inss FROM korva_usuario;

-- 1: the payee's CNPJ or CPF of a modality is checked before it is posted.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);

-- The company's person type ("F" or "J"), the payer of an Itaú slip.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- A supplier's PIX key is payee data too: the write-back from the modality window needs the
-- update right, like the bank columns.
CREATE OR REPLACE FUNCTION korva_mat.fornecedor_banco_protegido() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF (NEW.codigo_banco, NEW.codigo_agencia, NEW.digito_agencia, NEW.conta_corrente_fornecedor,
        NEW.digito_conta_corrente, NEW.tipo_conta, NEW.tipo_chave, NEW.chave_pix)
       IS DISTINCT FROM
       (OLD.codigo_banco, OLD.codigo_agencia, OLD.digito_agencia, OLD.conta_corrente_fornecedor,
        OLD.digito_conta_corrente, OLD.tipo_conta, OLD.tipo_chave, OLD.chave_pix)
       AND coalesce(pkg_korva.get_no_update(), 0) = 1 THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar os dados bancários do fornecedor %!',
                        OLD.codigo_fornecedor
            USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;
DROP TRIGGER fornecedor_banco_protegido ON korva_mat.fornecedor;
CREATE TRIGGER fornecedor_banco_protegido
    BEFORE UPDATE OF codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                     digito_conta_corrente, tipo_conta, tipo_chave, chave_pix
    ON korva_mat.fornecedor
    FOR EACH ROW EXECUTE FUNCTION korva_mat.fornecedor_banco_protegido();
