// The weighing-slip button of the lots tab: the slip of the focused lot in the layout the
// installation configures, composed on the window's text printer.

#include "U_OrdemCompraDetalheLotes.h"

#include "U_OrdemCompra.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "weighing/romaneio_consultas.h"
#include "weighing/romaneio_desconto.h"
#include "weighing/romaneio_pesagens.h"

namespace {

// Guards the saves in SpeedButton3Click: a post makes sense only with a row being edited or
// inserted.
bool editandoRomaneio(const korva::DataSet &ds)
{
    return ds.state() == korva::DataSetState::Edit || ds.state() == korva::DataSetState::Insert;
}

// Read again at every comparison, as the installation may change it between them.
QString layoutRomaneio()
{
    // The upper case lets the setting be written in either case, so "layout_h" selects LAYOUT_H. A
    // value that matches no layout tested in SpeedButton3Click ends in the standard slip.
    return ValorConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA")).toString().toUpper();
}

} // namespace

// Prepares the slip's queries at the first print and returns at once on later calls, so both the
// button and dadosRomaneio can call it freely.
void TP_OrdemCompraDetalheLotes::defineRomaneio()
{
    if (romaneioDefinido_)
        return;
    using namespace korva::romaneio;
    preparaConsulta(Q_PesagemCarcaca, {sqlCabecalho()});
    preparaConsulta(Q_Principal, {sqlCarcacas()});
    preparaConsulta(Q_Totalizacao, {sqlTotalizacao()});
    preparaConsulta(Q_TotalEspecie, {sqlTotalEspecie()});
    preparaConsulta(Q_CalcTotalClassif, {sqlTotalClassificacao()});
    preparaConsulta(Q_TotalTipificacao, {sqlTotalTipificacao(Contagem::MeiaCabeca)});
    preparaConsulta(Q_TotalQualidade, {sqlTotalQualidade(Contagem::MeiaCabeca)});
    preparaConsulta(Q_TotalLayout_D, {sqlTotalLayoutD(Contagem::MeiaCabeca)});
    RDprint1.Titulo = QStringLiteral("Romaneio de Abate");
    // Set last, so a preparation that stops with an error is done again at the next call.
    romaneioDefinido_ = true;
}

// Gathers the queries, the range of weighings and the company for the layouts that share one data
// set. Call it after Q_Principal has been read and ultima_cabeca set. The company is 0 when the
// register has no open list or an empty one.
korva::romaneio::DadosRomaneio TP_OrdemCompraDetalheLotes::dadosRomaneio()
{
    defineRomaneio();
    double empresa = 0;
    if (F_OrdemCompra && F_OrdemCompra->Q_Empresa.isActive() && !F_OrdemCompra->Q_Empresa.isEmpty())
        empresa = F_OrdemCompra->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
    return korva::romaneio::DadosRomaneio{
        Q_PesagemCarcaca, Q_Principal,        Q_Totalizacao,      Q_TotalEspecie,
        Q_CalcTotalClassif, Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D,
        primeira_cabeca,  ultima_cabeca,      empresa};
}

// Saves what is being typed, reads the focused lot's weighings and hands over to the configured
// layout. The chain of tests is ordered by what each layout needs: H leaves before any read here,
// I, J, G, M and N leave once weighings are known to exist, and the rest use the shared data set.
void TP_OrdemCompraDetalheLotes::SpeedButton3Click(QObject *)
{
    if (editandoRomaneio(Q_LoteAbate)) {
        // The slip is read from the database, so an edit left open or only cached would be missing
        // from it.
        Q_LoteAbate.post();
        Q_LoteAbate.applyUpdates();
    }
    if (editandoRomaneio(Q_LoteAbatePreco)) {
        Q_LoteAbatePreco.post();
        Q_LoteAbatePreco.applyUpdates();
    }
    defineRomaneio();

    // This layout receives just the lot, or a null value when none is focused, and so does not
    // pass through the check for weighings below.
    if (layoutRomaneio() == QStringLiteral("LAYOUT_H")) {
        ImprimeRomaneioLayoutH(
            Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
                ? Q_LoteAbate.fieldByName(QStringLiteral("id_lote_abate"))->value()
                : QVariant(),
            true);
        return;
    }

    // An absent or null slaughter date clears data_abate, so a date from an earlier print is not
    // carried over.
    const korva::Field *abate = ordem().findField(QStringLiteral("Data Abate"));
    data_abate = abate && !abate->isNull() ? abate->asDateTime() : QDateTime();

    const QVariant lote = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
                              ? Q_LoteAbate.fieldByName(QStringLiteral("id_lote_abate"))->value()
                              : QVariant();
    Q_Principal.close();
    // Without a focused lot the query runs with 0 in place of null.
    Q_Principal.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote.isNull() ? 0 : lote);
    Q_Principal.open();
    // Stops here for all the remaining layouts, so none of them starts a print job without
    // weighings.
    if (Q_Principal.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Não há dados para impressão do relatório!"));
        return;
    }
    // Moves to the end to take the id of the last weighing as the upper limit of the slip. The
    // cursor stays on that row, and the lot's id is read from it below.
    Q_Principal.last();
    ultima_cabeca = Q_Principal.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM"))->asFloat();

    Q_PesagemCarcaca.close();
    Q_PesagemCarcaca.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_PesagemCarcaca.open();

    // The discounted slips and the weighing report of the lot of the weighings read above.
    const double idLote = Q_Principal.fieldByName(QStringLiteral("ID_LOTE_ABATE"))->asFloat();
    if (layoutRomaneio() == QStringLiteral("LAYOUT_I")) {
        korva::romaneio::ImprimeRomaneioLayoutI(RDprint1, true, QString(), idLote);
        return;
    }
    if (layoutRomaneio() == QStringLiteral("LAYOUT_J")) {
        korva::romaneio::ImprimeRomaneioLayoutJ(RDprint1, true, QString(), idLote);
        return;
    }
    // The page is set up before the job starts, and the report is drawn inside the callback given
    // to the printer.
    if (layoutRomaneio() == QStringLiteral("LAYOUT_G")) {
        korva::romaneio::PreparaPaginaRelatorioPesagens(RDprint1);
        RDprint1.trabalho(
            [&] { korva::romaneio::ImprimeRelatorioPesagensLote(RDprint1, idLote); });
        return;
    }

    if (layoutRomaneio() == QStringLiteral("LAYOUT_M")) {
        ImprimeRomaneioLayoutM(lote, true);
        return;
    }
    if (layoutRomaneio() == QStringLiteral("LAYOUT_N")) {
        ImprimeRomaneioLayoutN(lote);
        return;
    }

    using Romaneio = void (*)(korva::TextPrinter &, korva::romaneio::DadosRomaneio &);
    // K, L and the standard slip have the same signature, so only the function is chosen here and
    // the page setup and print job below are shared. The standard slip is the default, also when
    // the setting is empty.
    Romaneio romaneio = korva::romaneio::ImprimeRomaneioPadrao;
    if (layoutRomaneio() == QStringLiteral("LAYOUT_K"))
        romaneio = korva::romaneio::ImprimeRomaneioPesagem;
    else if (layoutRomaneio() == QStringLiteral("LAYOUT_L"))
        romaneio = korva::romaneio::ImprimeRomaneioLayoutL;

    korva::romaneio::DadosRomaneio dados = dadosRomaneio();
    korva::romaneio::PreparaPaginaRomaneio(RDprint1);
    // The callback holds the chosen function and the data by reference, so both must stay alive
    // until the job has run.
    RDprint1.trabalho([&] { romaneio(RDprint1, dados); });
}
