#pragma once

#include <QString>

// Turned on by the creation of every register window and never turned off: until the first
// register window of the module was created, no audit row is written.
extern bool AuditoriaHabilitada;

// Writes one row of the audit trail KORVA.LOG_KORVA (user and time from the server, the window's
// name, the action word and the text) when the configuration column ativa_log_auditoria holds 0,
// the session user is not the suite's owner account KORVA and a register window has been
// created. The row is committed at once, and with it whatever the session had pending: call it
// outside a save transaction. A failing insert is silent; errors while reading the
// configuration or the user reach the caller.
void GravaLogAuditoria(const QString &log, const QString &action, const QString &form);
