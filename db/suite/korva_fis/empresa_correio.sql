-- The company's address and contacts for printed forms, and its mail settings: the buyer's
-- mail server and address, whether it needs TLS and a log-in, and the remembered log-in
-- password (encrypted by the mail library under the installation key; never in the clear).
ALTER TABLE korva_fis.empresa
    ADD COLUMN IF NOT EXISTS endereco                      varchar(100),
    ADD COLUMN IF NOT EXISTS numero                        varchar(10),
    ADD COLUMN IF NOT EXISTS fone                          varchar(20),
    ADD COLUMN IF NOT EXISTS fax                           varchar(20),
    ADD COLUMN IF NOT EXISTS smtp                          varchar(100),
    ADD COLUMN IF NOT EXISTS porta                         numeric(5),
    ADD COLUMN IF NOT EXISTS pop3                          numeric(5),
    ADD COLUMN IF NOT EXISTS porta_internet                numeric(5),
    ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl     numeric(1) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric(1) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS gravar_senha_autenticacao     numeric(1) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS senha_autenticacao            varchar(255),
    ADD COLUMN IF NOT EXISTS e_mail_comprador              varchar(255);
