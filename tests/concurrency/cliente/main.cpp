// A buyer's workstation for the concurrency harness: the module on a session of its own, one
// script of user actions, each action's outcome appended to the file the controller reads.
//
//   korva_concurrency_client --database D --user ROLE --script NAME --client I --out FILE
//                            [--lock-timeout MS] [--arg VALUE]...
//
// The password comes from PGPASSWORD, as the host takes it from its environment.
#include "sessao_cliente.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>
#include <iostream>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption database("database", "database", "name");
    const QCommandLineOption user("user", "role", "name");
    const QCommandLineOption script("script", "script", "name");
    const QCommandLineOption client("client", "index", "n");
    const QCommandLineOption out("out", "result file", "path");
    const QCommandLineOption lockTimeout("lock-timeout", "lock_timeout of the session", "ms");
    const QCommandLineOption extra("arg", "script argument", "value");
    parser.addOptions({database, user, script, client, out, lockTimeout, extra});
    parser.process(app);

    try {
        korva::concorrencia::SessaoCliente sessao(
            parser.value(client).toInt(), parser.value(out), parser.value(database),
            parser.value(user), QString::fromLocal8Bit(qgetenv("PGPASSWORD")));
        if (parser.isSet(lockTimeout)) {
            // A shorter wait than the module's own, so a time-out shows within a test's time.
            const std::string sql =
                "SET lock_timeout = " + std::to_string(parser.value(lockTimeout).toInt());
            korva::test::exec(sessao.sessaoModulo(), sql);
        }
        if (!korva::concorrencia::executaRoteiro(parser.value(script), sessao,
                                                 parser.values(extra))) {
            std::cerr << "no script " << parser.value(script).toStdString() << "\n";
            return 2;
        }
    } catch (const std::exception &e) {
        std::cerr << "client " << parser.value(client).toStdString() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
