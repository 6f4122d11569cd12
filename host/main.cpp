// The suite's host program for the purchase-order module: connects to the suite's database,
// prepares the session, loads the module and opens its register.
#include "host_options.h"
#include "host_runner.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

bool hasScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
}

} // namespace

int main(int argc, char **argv)
{
    // Help needs no display: it is answered before the application object, which connects to
    // one, is made. Anything else is parsed once the application has taken its own
    // options (-platform and the like) out of the command line.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const auto early = korva::host::parseHostOptions(arguments, {}, {});
        if (!early.options && early.exitCode == 0) {
            std::fprintf(stdout, "%s\n", qPrintable(early.message));
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva_host"));
    QApplication::setQuitOnLastWindowClosed(false);

    const auto parsed = korva::host::parseHostOptions(
        QApplication::arguments(), QProcessEnvironment::systemEnvironment().toStringList(),
        QApplication::applicationDirPath());
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", qPrintable(parsed.message));
        return parsed.exitCode;
    }

    const auto report = [](const QString &message) {
        std::fprintf(stderr, "korva_host: %s\n", qPrintable(message));
        if (hasScreen())
            QMessageBox::critical(nullptr, QStringLiteral("KORVA"), message);
    };
    const auto askPassword = [](const korva::host::HostOptions &options) -> QString {
        if (!hasScreen())
            return {};
        return QInputDialog::getText(nullptr, QStringLiteral("KORVA"),
                                     QStringLiteral("Senha do usuário %1:").arg(options.user),
                                     QLineEdit::Password);
    };
    return korva::host::runHost(*parsed.options, report, askPassword);
}
