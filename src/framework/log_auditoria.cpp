#include "log_auditoria.h"

#include "funcoes_globais.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

bool AuditoriaHabilitada = false;

void GravaLogAuditoria(const QString &log, const QString &action, const QString &form)
{
    const QVariant ativa = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    const double valor = ativa.isNull() ? 1 : ativa.toDouble(&numero);
    if (!numero || valor != 0)
        return;
    if (UsuarioBanco() == QLatin1String("KORVA") || !AuditoriaHabilitada)
        return;

    korva::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines({QStringLiteral("SELECT korva.grava_log_korva(:form, :action, :log)")});
    query.paramByName(QStringLiteral("form")).setAsString(form);
    query.paramByName(QStringLiteral("action")).setAsString(action);
    query.paramByName(QStringLiteral("log")).setAsString(log);
    try {
        query.execute();
    } catch (const std::exception &) {
        // A log row that cannot be written never fails a user action.
    }
    // The row is committed at once, with whatever else the session has pending; a refused
    // commit of that work is the caller's failure, never lost in silence.
    if (korva::Database *database = query.connection(); database && database->inTransaction())
        database->commit();
}
