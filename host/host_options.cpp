/*
 * Turns the command line and a list of NAME=value lines into filled HostOptions, or into a message
 * with an exit code, and renders filled options as a libpq connection string. The options of a
 * ParseResult stay empty until the last step of parsing, so an early return always means stop:
 * exit code 0 for help, 2 for a usage error. Most settings are picked from a list of candidates in
 * order of preference, in which an empty string counts as not given. The environment is read from
 * the list passed in, not from the process.
 */
#include "host_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace korva::host {

namespace {

// The prefix includes the equals sign, so a search for PGHOST does not stop at a PGHOSTADDR line.
// The first match wins, case counts, and the value may itself contain an equals sign:
// KORVA_MODULE=/a=b gives /a=b. A missing name and a name set to nothing both come back empty.
QString envValue(const QStringList &environment, const QString &name)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : environment) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

// An option given as empty text, such as --host=, falls through to the next source just like one
// that was not given.
QString firstSet(std::initializer_list<QString> values)
{
    for (const QString &v : values) {
        if (!v.isEmpty())
            return v;
    }
    return {};
}

// Backslashes must be doubled before the quotes are escaped; the other order would double the
// backslash just put before a quote and end the value early. For example, it's becomes 'it\'s'.
QString quoted(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace

// Empty settings are left out instead of being written as empty values, so libpq applies its own
// defaults to them. With host db1 and no port the result is host='db1' dbname='korva_demo'
// user='comprador' application_name='korva_host', given the default database and user.
QString HostOptions::conninfo() const
{
    QStringList parts;
    if (!host.isEmpty())
        parts << QStringLiteral("host=") + quoted(host);
    if (!port.isEmpty())
        parts << QStringLiteral("port=") + quoted(port);
    if (!database.isEmpty())
        parts << QStringLiteral("dbname=") + quoted(database);
    if (!user.isEmpty())
        parts << QStringLiteral("user=") + quoted(user);
    parts << QStringLiteral("application_name='korva_host'");
    return parts.join(QLatin1Char(' '));
}

ParseResult parseHostOptions(const QStringList &arguments, const QStringList &environment,
                             const QString &programDir)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Opens the cattle purchase-order register of the KORVA suite: connects to the suite's "
        "database, hands the session to the module and calls it."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption hostOption({QStringLiteral("H"), QStringLiteral("host")},
        QStringLiteral("Database server host or socket folder."), QStringLiteral("host"));
    const QCommandLineOption portOption({QStringLiteral("p"), QStringLiteral("port")},
        QStringLiteral("Database server port."), QStringLiteral("port"));
    const QCommandLineOption dbOption(
        {QStringLiteral("d"), QStringLiteral("dbname")},
        QStringLiteral("Database name (default: the local demo database)."),
        QStringLiteral("name"));
    const QCommandLineOption userOption({QStringLiteral("U"), QStringLiteral("user")},
        QStringLiteral("Database user (default: comprador)."), QStringLiteral("user"));
    const QCommandLineOption passwordFileOption(QStringLiteral("password-file"),
        QStringLiteral("Read the password from the first line of this file (default: PGPASSWORD, "
                       "~/.pgpass, or a prompt)."),
        QStringLiteral("file"));
    const QCommandLineOption languageOption({QStringLiteral("l"), QStringLiteral("language")},
        QStringLiteral("User language: 1 Portuguese, 2 Spanish, 3 English (default 1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption companyOption({QStringLiteral("c"), QStringLiteral("company")},
        QStringLiteral("Company code of the session (default 1)."), QStringLiteral("code"),
        QStringLiteral("1"));
    const QCommandLineOption modalOption(QStringLiteral("modal"),
        QStringLiteral("Open the register modally (the server clock is checked first)."));
    const QCommandLineOption modelessOption(QStringLiteral("modeless"),
        QStringLiteral("Open the register modelessly (default)."));
    const QCommandLineOption moduleOption(QStringLiteral("module"),
        QStringLiteral("Path of the module's shared library."), QStringLiteral("path"));
    parser.addOptions({hostOption, portOption, dbOption, userOption, passwordFileOption,
                       languageOption, companyOption, modalOption, modelessOption, moduleOption});

    ParseResult result;
    // parse() hands a bad option back as false; process() would print the error and end the
    // program itself, taking the decision away from the caller.
    if (!parser.parse(arguments)) {
        result.exitCode = 2;
        result.message = parser.errorText();
        return result;
    }
    // Help is tested before the positional arguments and the value ranges, so --help beside a bad
    // language number still ends with exit code 0. An unknown option has already failed above.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        // Help is given before the application object exists (no display needed), when the
        // parser cannot name the program itself.
        result.message = parser.helpText();
        if (!arguments.isEmpty())
            result.message.replace(QStringLiteral("<executable_name>"),
                                   QFileInfo(arguments.first()).fileName());
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.exitCode = 2;
        result.message =
            QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return result;
    }
    if (parser.isSet(modalOption) && parser.isSet(modelessOption)) {
        result.exitCode = 2;
        result.message = QStringLiteral("--modal and --modeless exclude each other");
        return result;
    }

    // Each list runs from the strongest source to the weakest: with --host a, KORVA_PGHOST=b and
    // PGHOST=c the result is a. Host and port have no built-in default and may stay empty.
    HostOptions options;
    options.host = firstSet({parser.value(hostOption), envValue(environment, "KORVA_PGHOST"),
                             envValue(environment, "PGHOST")});
    options.port = firstSet({parser.value(portOption), envValue(environment, "KORVA_PGPORT"),
                             envValue(environment, "PGPORT")});
    options.database =
        firstSet({parser.value(dbOption), envValue(environment, "KORVA_DEMO_DB"),
                  envValue(environment, "PGDATABASE"), QStringLiteral("korva_demo")});
    options.user = firstSet({parser.value(userOption), envValue(environment, "PGUSER"),
                             QStringLiteral("comprador")});
    // PGPASSWORD is the starting value; a readable password file replaces it, even when the file's
    // first line is empty.
    options.password = envValue(environment, "PGPASSWORD");
    if (parser.isSet(passwordFileOption)) {
        QFile file(parser.value(passwordFileOption));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            result.exitCode = 2;
            result.message = QStringLiteral("cannot read the password file ") + file.fileName();
            return result;
        }
        // trimmed() removes the line end and, with it, blanks at either end of the password.
        options.password = QString::fromUtf8(file.readLine()).trimmed();
    }

    bool ok = false;
    // toInt() clears ok for text that is not a number or does not fit an int, so the flag is
    // tested together with the range. The default text "1" goes through the same check.
    options.language = parser.value(languageOption).toInt(&ok);
    if (!ok || options.language < 1 || options.language > 3) {
        result.exitCode = 2;
        result.message = QStringLiteral("the language must be 1, 2 or 3");
        return result;
    }
    options.company = parser.value(companyOption).toInt(&ok);
    if (!ok || options.company <= 0) {
        result.exitCode = 2;
        result.message = QStringLiteral("the company must be a positive code");
        return result;
    }
    options.modal = parser.isSet(modalOption);
    // A path from --module or KORVA_MODULE is used as given and not resolved against programDir.
    // The default is: for /opt/k/host it gives /opt/k/host/../src/entry/libkorva_ordemcompra.so.
    options.modulePath = firstSet(
        {parser.value(moduleOption), envValue(environment, "KORVA_MODULE"),
         QDir(programDir).filePath(QStringLiteral("../src/entry/libkorva_ordemcompra.so"))});
    // Set last, so that a half-checked set of options never leaves this function.
    result.options = options;
    return result;
}

} // namespace korva::host
