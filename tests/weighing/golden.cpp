/*
 * Compares generated bytes with a stored golden file, or rewrites that file when
 * KORVA_UPDATE_GOLDEN is 1. An exact match passes; otherwise both sides are split at newlines and
 * the failure lists the differing lines by position. The folder is fixed at compile time, while
 * the update switch is read at each call.
 */
#include "romaneio_fixture.h"

#include <QDir>

#ifndef KORVA_GOLDEN_DIR
#error KORVA_GOLDEN_DIR must name the folder of the golden files
#endif

::testing::AssertionResult confereGolden(const QByteArray &bytes, const QString &nome)
{
    const QString caminho = QStringLiteral(KORVA_GOLDEN_DIR "/") + nome;
    // An update run succeeds without comparing, so its pass says nothing about the old contents.
    if (qEnvironmentVariable("KORVA_UPDATE_GOLDEN") == QStringLiteral("1")) {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "cannot write " << caminho.toStdString();
        f.write(bytes);
        return ::testing::AssertionSuccess();
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << caminho.toStdString();
    const QByteArray esperado = f.readAll();
    if (esperado == bytes)
        return ::testing::AssertionSuccess();
    // A line diff: every line that differs, with its number, expected then actual.
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = bytes.split('\n');
    auto falha = ::testing::AssertionFailure();
    falha << nome.toStdString() << " differs (" << a.size() << " expected lines, " << b.size()
          << " actual):\n";
    int mostradas = 0;
    // The longer side sets the range, so extra or absent lines are listed too. The listing stops
    // after 40 differences.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) && mostradas < 40; ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y) {
            falha << "line " << (i + 1) << "\n- " << x.trimmed().toStdString() << "\n+ "
                  << y.trimmed().toStdString() << "\n";
            ++mostradas;
        }
    }
    return falha;
}
