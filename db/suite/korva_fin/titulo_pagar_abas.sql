-- What the tabs of the payable-title detail window list besides the title's own rows:
-- attachments, cancelled electronic payments and settlements, conversions of titles, and the
-- advance titles used to pay a title.
CREATE SEQUENCE korva_fin.sq_titulo_pagar_anexos;
CREATE TABLE korva_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos  numeric NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    descricao               varchar(200),
    nome_arquivo            varchar(260),
    arquivo                 bytea,
    usuario                 varchar(30),
    data                    timestamp(0) without time zone
);
CREATE INDEX titulo_pagar_anexos_titulo ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- Electronic payments (written by the remittance module) and those of a title cancelled at the
-- bank: RETORNO as the bank last answered ('E' sent, 'O' OK, 'R' rejected, 'F' finished).
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_eletronico (
    sequencial_pagamento numeric NOT NULL PRIMARY KEY,
    numero_pagamento     numeric,
    data_pagamento       timestamp(0) without time zone
);
CREATE TABLE korva_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar    numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_pagamento       numeric,
    id_titulo_pagar_modalidade numeric,
    data_pagamento             timestamp(0) without time zone,
    retorno                    varchar(1),
    data_baixa                 timestamp(0) without time zone,
    usuario_cancelamento       varchar(30),
    data_cancelamento          timestamp(0) without time zone NOT NULL
);

-- Settlements undone (tipo 'P' for payables, the title's key in id_documento), written by the
-- settlement module: when (data_criacao), by whom, and the settlement's date and value.
CREATE TABLE korva_fin.historico_cancelamento_liquida (
    id_documento numeric NOT NULL,
    tipo         varchar(1) NOT NULL,
    data         timestamp(0) without time zone NOT NULL,
    usuario      varchar(30),
    valor        numeric,
    data_criacao timestamp(0) without time zone NOT NULL
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.historico_cancelamento_pagfor,
    korva_fin.historico_cancelamento_liquida, korva_fin.pagamento_eletronico FROM korva_usuario;

-- Conversions: titles converted into others (origin and destination items).
CREATE TABLE korva_fin.conversao_titulo_pagar (
    sequencial_conversao numeric NOT NULL PRIMARY KEY,
    data                 timestamp(0) without time zone,
    usuario              varchar(30)
);
CREATE TABLE korva_fin.item_conversao_pagar (
    sequencial_conversao         numeric NOT NULL REFERENCES korva_fin.conversao_titulo_pagar,
    sequencial_titulo_origem     numeric REFERENCES korva_fin.titulo_pagar,
    sequencial_titulo_destino    numeric REFERENCES korva_fin.titulo_pagar
);

-- Payments of a title made with advance titles (the advance compensated).
CREATE TABLE korva_fin.pagamento_tit_com_adiantamento (
    sequencial_titulo_pagar      numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_titulo_adiantamento numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    data_pagamento               timestamp(0) without time zone NOT NULL,
    valor                        numeric NOT NULL,
    ressarcimento                numeric(1) NOT NULL DEFAULT 0
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.item_conversao_pagar,
    korva_fin.conversao_titulo_pagar, korva_fin.pagamento_tit_com_adiantamento FROM korva_usuario;
