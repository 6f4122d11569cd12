-- Inconsistencies of a failed accounting posting, kept per database session. The posting
-- registers them as pending (they survive the failure of the posting statement only when the
-- posting registered them in a statement of its own); grava_inconsistencia makes the session's
-- pending rows visible in korva_fis.inconsistencia_contabilizacao, where the error window lists
-- them, and the error window empties the list afterwards.
CREATE TABLE korva_fis.inconsistencia_contabilizacao_dados (
    session_key    text NOT NULL DEFAULT korva.session_key(),
    gravada        boolean NOT NULL DEFAULT false,
    codigo_empresa numeric(4),
    data           timestamp(0) without time zone,
    chave          varchar(60),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_dados_sessao
    ON korva_fis.inconsistencia_contabilizacao_dados (session_key);
REVOKE ALL ON korva_fis.inconsistencia_contabilizacao_dados FROM korva_usuario;

CREATE VIEW korva_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE session_key = korva.session_key()
       AND gravada;
GRANT SELECT, DELETE ON korva_fis.inconsistencia_contabilizacao TO korva_usuario;
REVOKE INSERT, UPDATE ON korva_fis.inconsistencia_contabilizacao FROM korva_usuario;
