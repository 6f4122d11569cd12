/*
 * Builds the paths of test pictures and creates their folder on demand, so callers need not make
 * it themselves.
 */
#include "support/capturas.h"

#include <QDir>

namespace korva::test {

QString pastaCapturas()
{
    QString pasta = qEnvironmentVariable("KORVA_CAPTURAS");
    if (pasta.isEmpty())
        pasta = QStringLiteral(KORVA_CAPTURAS_PADRAO);
    QDir().mkpath(pasta);
    return pasta;
}

QString arquivoCaptura(const QString &nome)
{
    return pastaCapturas() + u'/' + nome + QStringLiteral(".png");
}

} // namespace korva::test
