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

-- Electronic payments of a title cancelled at the bank (written by the remittance module).
CREATE TABLE korva_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
    data                    timestamp(0) without time zone NOT NULL,
    usuario                 varchar(30),
    motivo                  varchar(200)
);

-- Settlements undone (tipo 'P' for payables), written by the settlement module.
CREATE TABLE korva_fin.historico_cancelamento_liquida (
    sequencial_titulo numeric NOT NULL,
    tipo              varchar(1) NOT NULL,
    data              timestamp(0) without time zone NOT NULL,
    usuario           varchar(30),
    valor             numeric,
    motivo            varchar(200)
);
REVOKE INSERT, UPDATE, DELETE ON korva_fin.historico_cancelamento_pagfor,
    korva_fin.historico_cancelamento_liquida FROM korva_usuario;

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
