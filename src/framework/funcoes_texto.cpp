/*
 * Pure text functions with no shared state, so they may be called in any order. SubstituiTexto is
 * the base of AlternaBlocosTexto, which cuts out one tagged block at a time and rewrites its
 * markers and colons.
 */
#include "funcoes_texto.h"

#include <QLocale>
#include <QSysInfo>

QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo)
{
    // An empty text is found at every position without advancing, so the loop below would never
    // end.
    if (antigo.isEmpty())
        return texto;
    QString result;
    result.reserve(texto.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype at = texto.indexOf(antigo, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result += QStringView(texto).mid(from, at - from);
        result += novo;
        // Continues after the match in the source, not in the result: "aaa" with "aa" replaced by
        // "a" gives "aa", not "a".
        from = at + antigo.size();
    }
    result += QStringView(texto).mid(from);
    return result;
}

QString AlternaBlocosTexto(const QString &sql, const QStringList &tags, bool ativar)
{
    QString text = sql;
    for (const QString &tag : tags) {
        // The inactive opening marker leaves its comment unclosed, so the SQL up to the closing
        // marker is commented out. The active markers are complete comments around live SQL.
        const QString inactiveOpen = QStringLiteral("/*") + tag + QStringLiteral("(R)");
        const QString inactiveClose = tag + QStringLiteral("(R)*/");
        const QString activeOpen = QStringLiteral("/*") + tag + QStringLiteral("(I)*/");
        const QString activeClose = QStringLiteral("/*") + tag + QStringLiteral("(F)*/");
        const QString &fromOpen = ativar ? inactiveOpen : activeOpen;
        const QString &fromClose = ativar ? inactiveClose : activeClose;
        const QString &toOpen = ativar ? activeOpen : inactiveOpen;
        const QString &toClose = ativar ? activeClose : inactiveClose;

        while (true) {
            const qsizetype open = text.indexOf(fromOpen);
            if (open < 0)
                break;
            // The closing marker is looked for after the opening one, so a stray closing marker
            // earlier in the text can never make the loop go round for ever.
            const qsizetype close = text.indexOf(fromClose, open + fromOpen.size());
            // An opening marker without its closing one ends the work for this tag and leaves the
            // remaining text as it was.
            if (close < 0)
                break;
            const qsizetype end = close + fromClose.size();
            QString block = text.mid(open, end - open);
            block = SubstituiTexto(block, fromOpen, toOpen);
            block = SubstituiTexto(block, fromClose, toClose);
            // Switching off turns ":id" into "::id" and a cast "::int" into "::::int"; switching
            // on halves both, so the round trip restores the text.
            block = ativar ? SubstituiTexto(block, QStringLiteral("::"), QStringLiteral(":"))
                           : SubstituiTexto(block, QStringLiteral(":"), QStringLiteral("::"));
            text = text.left(open) + block + text.mid(end);
        }
    }
    return text;
}

QString NomeEstacao(const QString &clientName, const QString &computerName)
{
    const QString trimmed = clientName.trimmed();
    // Length is judged after trimming, so " ab " counts as 2 characters and the computer name is
    // used.
    const bool useComputer = trimmed.isEmpty()
        || trimmed == QLatin1String("Console")
        || trimmed == QLatin1String("MS Sans Serif")
        || trimmed.size() < 4
        || clientName.contains(QLatin1Char('?'))
        || clientName.contains(QChar(0x00FF));
    // The computer name is read with a buffer of 16 characters (15 and the terminator).
    return (useComputer ? computerName.left(15) : trimmed).toUpper();
}

QString NomeEstacao()
{
    return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

QString NumeroCurto(double n)
{
    return QString::number(n, 'f', QLocale::FloatingPointShortest);
}

QVariant EscolheValor(const QVariant &condicao, const QVariant &seVerdadeiro,
                      const QVariant &seFalso)
{
    // QVariant rules apply: an invalid value and the texts "", "0" and "false" count as false.
    return condicao.toBool() ? seVerdadeiro : seFalso;
}
