// A stand-in module for the host's tests: exports the three functions the host calls and writes
// what it was given into a journal file (KORVA_FAKE_JOURNAL). KORVA_FAKE_FAIL names an export
// that throws instead.
#include <libpq-fe.h>

#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace {

// Records the host's calls as journal lines, opening the file anew for each line so that the order
// survives the unloading of the library. DBSync reads the session through the connection it is
// given, Ex_F_OrdemCompra shows a window, and LibExit deletes the modeless one kept in g_register.
// Each export writes its name before failIfAsked can throw, so a failing call is recorded too.
void journal(const QString &line)
{
    QFile file(qEnvironmentVariable("KORVA_FAKE_JOURNAL"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

void failIfAsked(const char *name)
{
    if (qEnvironmentVariable("KORVA_FAKE_FAIL") == QLatin1String(name))
        throw std::runtime_error(std::string(name) + " falhou de propósito");
}

// Returns the first value, or the server's message after "(error) ", so a failed query shows in
// the journal.
QString single(PGconn *conn, const char *sql)
{
    PGresult *res = PQexec(conn, sql);
    QString value = PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) > 0
        ? QString::fromUtf8(PQgetvalue(res, 0, 0))
        : QStringLiteral("(error) ") + QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    PQclear(res);
    return value;
}

QWidget *g_register = nullptr;

// Its destructor runs when the library is unloaded, which makes "unload" the last line.
struct Unload {
    ~Unload() { journal(QStringLiteral("unload")); }
} g_unload;

} // namespace

extern "C" __attribute__((visibility("default"))) void DBSync(void *, void *handle, void *)
{
    journal(QStringLiteral("DBSync"));
    failIfAsked("DBSync");
    auto *conn = static_cast<PGconn *>(handle);
    PGresult *res =
        PQexec(conn, "SELECT replace(name, '*BDE*', '') || '=' || c_value "
                     "FROM korva.korva_session WHERE name LIKE '*BDE*%' ORDER BY n_value");
    for (int i = 0; i < PQntuples(res); ++i)
        journal(QStringLiteral("param ") + QString::fromUtf8(PQgetvalue(res, i, 0)));
    PQclear(res);
    journal(QStringLiteral("company ") + single(conn, "SELECT pkg_korva.get_empresa()"));
    // The text is ambiguous on purpose: 2027-04-03 appears only if the session reads day before
    // month.
    journal(QStringLiteral("date ") +
            single(conn, "SELECT CAST(CAST('03/04/2027' AS date) AS text)"));
}

extern "C" __attribute__((visibility("default"))) void Ex_F_OrdemCompra(void *, int modal)
{
    journal(QStringLiteral("Ex_F_OrdemCompra %1").arg(modal));
    failIfAsked("Ex_F_OrdemCompra");
    if (modal) {
        QDialog dialog;
        QTimer::singleShot(20, &dialog, &QDialog::accept);
        dialog.exec();
        journal(QStringLiteral("modal closed"));
        return;
    }
    // A modeless register: shown now, closed (hidden) by the user a little later.
    g_register = new QWidget;
    g_register->show();
    QTimer::singleShot(30, g_register, [] {
        g_register->close();
        journal(QStringLiteral("register closed"));
    });
}

extern "C" __attribute__((visibility("default"))) void LibExit()
{
    journal(QStringLiteral("LibExit"));
    // Closing only hid the widget. It is deleted before the possible throw, and after a modal run
    // the pointer is null, which delete accepts.
    delete g_register;
    g_register = nullptr;
    failIfAsked("LibExit");
}
