-- Settings read by the module's framework. NULL means off.
-- ativa_log_auditoria: 0 turns the audit log of register windows on.
ALTER TABLE korva.config_korva ADD COLUMN ativa_log_auditoria numeric(1);
