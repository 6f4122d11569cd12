-- Settlement of an order split into payment forms: the settlement's values, state and ICMS
-- statement, the payment-form lines, the company and suite settings the settlement windows and
-- the settlement statement read, and the e-mail queue a server process of the suite sends.

ALTER TABLE korva_pec.acerto
    ADD COLUMN IF NOT EXISTS usuario                varchar(30),
    ADD COLUMN IF NOT EXISTS id_propriedade_rural   numeric,
    ADD COLUMN IF NOT EXISTS id_nota_entrada        numeric,
    ADD COLUMN IF NOT EXISTS valor_bruto            numeric,
    ADD COLUMN IF NOT EXISTS icms_origem            numeric,
    ADD COLUMN IF NOT EXISTS aliquota_funrural      numeric,
    ADD COLUMN IF NOT EXISTS valor_liquido          numeric,
    ADD COLUMN IF NOT EXISTS situacao_acerto        varchar(1) DEFAULT 'C',
    ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca   numeric,
    ADD COLUMN IF NOT EXISTS aliquota_fundepec      numeric,
    ADD COLUMN IF NOT EXISTS aliquota_fundeinfra    numeric,
    ADD COLUMN IF NOT EXISTS data_icms              timestamp(0) without time zone,
    ADD COLUMN IF NOT EXISTS cidade_icms            varchar(60),
    ADD COLUMN IF NOT EXISTS especie_icms           varchar(30),
    ADD COLUMN IF NOT EXISTS serie_icms             varchar(10),
    ADD COLUMN IF NOT EXISTS documento_icms         varchar(4000);

-- The species columns the line editor's species list reads.
ALTER TABLE korva_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS contabilizar      numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

-- The entry invoice's situation, shown beside its number in the settlement list.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);

-- Company and suite settings: the statement layout per company ("A" or "B"), the expense group
-- of the account search and the country of the database's companies (55: Brazil).
ALTER TABLE korva_pec.parametros ADD COLUMN IF NOT EXISTS layout_acerto varchar(1) DEFAULT 'A';
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS grupo_empenho       numeric,
    ADD COLUMN IF NOT EXISTS codigo_pais_empresa numeric DEFAULT 55;

CREATE SEQUENCE korva_pec.sq_acerto_forma_pagamento;
CREATE TABLE korva_pec.acerto_forma_pagamento (
    id_acerto_forma_pagamento numeric NOT NULL PRIMARY KEY,
    id_acerto                 numeric NOT NULL REFERENCES korva_pec.acerto,
    codigo_forma_pagamento    numeric NOT NULL REFERENCES korva_mat.forma_pagamento,
    sequencial_especie_titulo numeric NOT NULL REFERENCES korva_fin.especie_titulo,
    data                      timestamp(0) without time zone,
    percentagem               numeric,
    valor                     numeric,
    sequencial_titulo_pagar   numeric,
    codigo_empenho            numeric NOT NULL REFERENCES korva_ger.empenho,
    situacao_pagamento        varchar(1) NOT NULL DEFAULT 'C'
);
CREATE INDEX acerto_forma_pagamento_acerto ON korva_pec.acerto_forma_pagamento (id_acerto);

-- The due-date text of a lot's settlements: each payment form's date and value, the value
-- written as the statement prints money ("1.234,50") whatever the server's numeric locale.
CREATE FUNCTION pkg_lote_abate.vencimento_acerto(p_id_lote_abate numeric)
    RETURNS varchar LANGUAGE sql STABLE
AS $$
    SELECT string_agg(to_char(f.data, 'DD/MM/YYYY') || ' - '
                      || translate(to_char(f.valor, 'FM999,999,990.00'), ',.', '.,'), ', '
                      ORDER BY f.data, f.id_acerto_forma_pagamento)
      FROM korva_pec.acerto_lote al
      JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
      JOIN korva_pec.acerto_forma_pagamento f ON f.id_acerto = a.id_acerto
     WHERE al.id_lote_abate = p_id_lote_abate
       AND coalesce(a.cancelado, 0) = 0
       AND f.situacao_pagamento = 'C'
$$;

-- Further e-mail addresses of an entity by type ("PE": personal).
CREATE SEQUENCE korva_ven.sq_entidade_email;
CREATE TABLE korva_ven.entidade_email (
    id_entidade_email numeric NOT NULL PRIMARY KEY,
    id_entidade       numeric NOT NULL REFERENCES korva_ven.entidade,
    tipo              varchar(2) NOT NULL,
    email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);

-- Notification templates and the queue a server process sends (type "E": e-mail).
CREATE TABLE korva.auto_texto (
    id_auto_texto numeric NOT NULL PRIMARY KEY,
    nome          varchar(100) NOT NULL,
    assunto       varchar(400),
    mensagem      text
);
CREATE TABLE korva.processo_notificacao (
    id_processo_notificacao numeric NOT NULL PRIMARY KEY,
    descricao               varchar(100) NOT NULL,
    id_auto_texto           numeric REFERENCES korva.auto_texto,
    remetente_default       varchar(200)
);
REVOKE INSERT, UPDATE, DELETE ON korva.auto_texto, korva.processo_notificacao FROM korva_usuario;

CREATE SEQUENCE korva.sq_notificacao;
CREATE TABLE korva.notificacao (
    id_notificacao          numeric NOT NULL PRIMARY KEY,
    id_processo_notificacao numeric REFERENCES korva.processo_notificacao,
    data_criacao            timestamp(0) without time zone NOT NULL,
    usuario_criacao         varchar(30) NOT NULL,
    tipo                    varchar(1) NOT NULL,
    remetente               varchar(200),
    destinatario            varchar(2000),
    assunto                 varchar(400),
    mensagem                text,
    enviado                 numeric(1) NOT NULL DEFAULT 0,
    tabela                  varchar(60),
    chave                   numeric,
    codigo_empresa          numeric(4)
);
CREATE SEQUENCE korva.sq_notificacao_anexo;
CREATE TABLE korva.notificacao_anexo (
    id_notificacao_anexo numeric NOT NULL PRIMARY KEY,
    id_notificacao       numeric NOT NULL REFERENCES korva.notificacao,
    anexo                bytea,
    nome_arquivo         varchar(260) NOT NULL
);
CREATE INDEX notificacao_anexo_notificacao ON korva.notificacao_anexo (id_notificacao);

