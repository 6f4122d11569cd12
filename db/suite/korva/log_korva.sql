-- The suite's audit trail: who did what in which window. Written by the module's register
-- windows when the configuration switches the audit on; nothing in the module reads it.
CREATE TABLE korva.log_korva (
    usuario    varchar(30) NOT NULL DEFAULT upper(session_user),
    data       timestamp(0) without time zone NOT NULL DEFAULT LOCALTIMESTAMP(0),
    form       varchar(100),
    action     varchar(30),
    observacao varchar(4000)
);
CREATE INDEX log_korva_data ON korva.log_korva (data);
-- Users add rows; nobody but the owner changes or removes them.
REVOKE UPDATE, DELETE ON korva.log_korva FROM korva_usuario;

-- One audit row. Any failure of the insert (a text longer than its column, a missing right) is
-- swallowed: logging never fails a user action. The caller commits the session afterwards.
CREATE FUNCTION korva.grava_log_korva(p_form text, p_action text, p_observacao text)
    RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    BEGIN
        INSERT INTO korva.log_korva (usuario, data, form, action, observacao)
            VALUES (upper(session_user), LOCALTIMESTAMP(0), p_form, p_action, p_observacao);
    EXCEPTION WHEN others THEN
        NULL;
    END;
END
$$;
