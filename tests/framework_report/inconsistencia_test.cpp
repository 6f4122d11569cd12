// The printed list of the session's accounting inconsistencies.
#include "relatorio_fixture.h"

#include "pdf_text.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/ui/control_events.h"

#include <QRegularExpression>

namespace {

// Two inconsistencies are stored through the package procedures, read by the window's query and
// printed with its button, and the text is then taken back out of the PDF. One has a short
// description and the other a 600-character one that has to wrap.
TEST_F(RelatorioTest, TheInconsistencyReportPrintsEveryStoredRowWithItsWholeDescription)
{
    QStringList palavras;
    // Each word has 7 characters plus a space, so 75 words give 599 and the loop stops at 76 words
    // with 607. The cut to 600 keeps erro000 to erro074 and one trailing space. As the words are
    // numbered, a lost or repeated piece would show.
    for (int i = 0; palavras.join(' ').size() < 600; ++i)
        palavras << QStringLiteral("erro%1").arg(i, 3, 10, QLatin1Char('0'));
    const QString longa = palavras.join(' ').left(600);
    ASSERT_EQ(longa.size(), 600);
    exec("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-12-01', 'K1', 'NF',"
         " '123', 'Conta contábil não informada')");
    exec("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-12-02', 'K2', 'NF',"
         " '124', '" + longa.toStdString() + "')");
    exec("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");

    korva::createForm(F_ProcessarContabilizacaoInconsistencia, app.get());
    auto *w = F_ProcessarContabilizacaoInconsistencia;
    w->Q_Inconsistencia->open();
    ASSERT_EQ(w->Q_Inconsistencia->recordCount(), 2);
    w->sEmpresaContabil = "Frigorífico Modelo";
    w->sPeriodoContabil = "01/12/2026 a 01/12/2026";
    w->show();
    EXPECT_TRUE(w->B_Imprime->isEnabled());
    // Registered before the click that leads to the printer dialog.
    dialogs->expectPrinter(true);
    korva::userClick(w->B_Imprime);
    w->free();
    // The global pointer would otherwise still point at the freed window.
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    const QString texto = pdfText(impressora);
    for (const char *esperado : {"Relação Inconsistências Contabilização", "Empresa:",
                                 "Frigorífico Modelo", "Período:", "01/12/2026 a 01/12/2026",
                                 "Descrição", "K1", "K2", "01/12/2026", "02/12/2026",
                                 "Conta contábil não informada", "Emissão:", "Pag.:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado)))
            << esperado << "\n" << texto.toStdString();
    // The whole description, over as many lines as it takes.
    QString corrido = texto;
    // Line breaks fall wherever the column ends, so whitespace is taken out of both texts before
    // they are compared.
    corrido.remove(QRegularExpression("\\s"));
    QString semEspacos = longa;
    semEspacos.remove(' ');
    EXPECT_TRUE(corrido.contains(semEspacos)) << texto.toStdString();
}

} // namespace
