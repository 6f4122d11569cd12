/*
 * Turns the result of an action into one line of five tab-separated fields and back: client,
 * action, outcome, milliseconds and message. Action and message are free text, so they are escaped
 * on writing and restored on reading, which keeps a tab or line break in them from splitting the
 * record.
 */
#include "controlador.h"

#include <QStringList>

namespace korva::concorrencia {

namespace {

QString escapa(QString texto)
{
    // Backslashes must be doubled first; done later, this would also double the ones added for
    // tabs and line breaks.
    texto.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    texto.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    texto.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    texto.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return texto;
}

QString desescapa(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A lone backslash at the end has nothing to combine with and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == texto.size()) {
            r += c;
            continue;
        }
        const QChar n = texto.at(++i);
        r += n == QLatin1Char('t') ? QChar('\t')
             : n == QLatin1Char('n') ? QChar('\n')
             : n == QLatin1Char('r') ? QChar('\r')
                                     : n;
    }
    return r;
}

} // namespace

const char *nomeDesfecho(Desfecho d)
{
    switch (d) {
    case Desfecho::Feita:
        return "feita";
    case Desfecho::Recusada:
        return "recusada";
    case Desfecho::Falhou:
        return "falhou";
    }
    return "?";
}

QString formataResultado(const ResultadoAcao &r)
{
    return QString::number(r.cliente) + QLatin1Char('\t') + escapa(r.acao) + QLatin1Char('\t')
           + QLatin1String(nomeDesfecho(r.desfecho)) + QLatin1Char('\t')
           + QString::number(r.ms, 'f', 2) + QLatin1Char('\t') + escapa(r.mensagem);
}

bool leResultado(const QString &linha, ResultadoAcao &r)
{
    const QStringList partes = linha.split(QLatin1Char('\t'));
    if (partes.size() != 5)
        return false;
    bool ok = false;
    r.cliente = partes[0].toInt(&ok);
    if (!ok)
        return false;
    r.acao = desescapa(partes[1]);
    // Any word other than these two counts as a failure, so an unknown outcome never passes as
    // success.
    if (partes[2] == QLatin1String("feita"))
        r.desfecho = Desfecho::Feita;
    else if (partes[2] == QLatin1String("recusada"))
        r.desfecho = Desfecho::Recusada;
    else
        r.desfecho = Desfecho::Falhou;
    r.ms = partes[3].toDouble();
    r.mensagem = desescapa(partes[4]);
    return true;
}

} // namespace korva::concorrencia
