/*
 * Runs a print window's view and print actions and offers the preview and export services they
 * use. FormCreate takes the click handlers bound by the design and puts guarded ones in their
 * place; both guards pass through comBloqueio and share the flag BotaoClicado. The export methods
 * ask podeGravar before writing and differ in how they report errors: exportar_excel2 shows them,
 * while exportar_excel and exportar_pdf throw them with a common heading. The preview and export
 * dialogs are global pointers, set for one call and null again after it.
 */
#include "C_Print_Form5.h"

#include "U_Preview.h"
#include "U_RelatorioExportar.h"

#include "platform/db/data_set.h"
#include "platform/report/report_engine.h"
#include "platform/report/spreadsheet_export.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/translation_dispatcher.h"
#include "platform/ui/wait_cursor.h"

#include <QFileInfo>

TF_Print_Form5 *F_Print_Form5 = nullptr;

namespace {

// Puts the fixed heading on the first line and the cause, read as UTF-8, on the second.
QString mensagemErroArquivo(const std::exception &erro)
{
    return TF_Print_Form5::tr("Erro ao Gerar Arquivo!") + QStringLiteral("\r\n")
           + QString::fromUtf8(erro.what());
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QObject *owner) : TF_Base(owner)
{
    setupDesign(static_cast<Ui::TF_Print_Form5 &>(*this));
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);
    // A plain object that only carries the name; it is a child of the window and is deleted with
    // it.
    PrintDialog1 = new QObject(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    registerComponents();
}

void TF_Print_Form5::FormCreate(QObject *sender)
{
    // The handlers are saved and replaced once for each window. A second run would save the guard
    // itself as the subclass's handler, and every click would then find the flag already set and
    // abort. A handler assigned to onClick after this point runs without the guard.
    TF_Base::FormCreate(sender);
    // By now the design bound the subclass's handlers; they run behind the guard.
    EventoVisualizaFilho = korva::events(B_Visualiza).onClick;
    EventoImprimeFilho = korva::events(B_Imprime).onClick;
    korva::events(B_Visualiza).onClick = [this](QObject *s) { VisualizaComBloqueio(s); };
    korva::events(B_Imprime).onClick = [this](QObject *s) { ImprimeComBloqueio(s); };
    BotaoClicado = false;
}

void TF_Print_Form5::FormShow(QObject *sender)
{
    TF_Base::FormShow(sender);
}

void TF_Print_Form5::B_VisualizaClick(QObject *) {}

void TF_Print_Form5::B_ImprimeClick(QObject *) {}

void TF_Print_Form5::B_ConfiguraClick(QObject *)
{
    korva::PrintRequest pedido;
    pedido.pageNumbers = true;
    korva::dialogs().printerDialog(pedido);
}

void TF_Print_Form5::ToolButton6Click(QObject *)
{
    close();
}

void TF_Print_Form5::VisualizaComBloqueio(QObject *sender)
{
    comBloqueio(EventoVisualizaFilho, sender);
}

void TF_Print_Form5::ImprimeComBloqueio(QObject *sender)
{
    comBloqueio(EventoImprimeFilho, sender);
}

// One flag serves both buttons, so a running preview also blocks printing, and the other way
// round.
void TF_Print_Form5::comBloqueio(const korva::NotifyEvent &evento, QObject *sender)
{
    setActiveControl(nullptr); // a pending edit is written to its field first
    // This test stands before the try, so an aborted second click does not clear the flag that
    // belongs to the action still running.
    if (BotaoClicado)
        korva::abortSilently(); // a second click while the report is being built
    BotaoClicado = true;
    try {
        if (evento)
            evento(sender);
    } catch (...) {
        // Without this reset, one failed report would leave both buttons blocked until the window
        // is created again.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form5::Preview(QObject *, korva::Report &report)
{
    // The form is freed and the pointer set to null on both ways out, so the next call starts with
    // a new window. The report is only lent to the window for the length of Execute.
    korva::createForm(F_Preview, &korva::Application::current());
    try {
        F_Preview->Execute(report);
    } catch (...) {
        F_Preview->free();
        F_Preview = nullptr;
        throw;
    }
    F_Preview->free();
    F_Preview = nullptr;
}

bool TF_Print_Form5::podeGravar(const QString &arquivo)
{
    // A new file needs no question. For an existing one, any answer other than Yes keeps the file.
    if (!QFileInfo::exists(arquivo))
        return true;
    return korva::dialogs().message(
               korva::MessageKind::Warning,
               tr("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
               korva::MessageButtons::YesNo)
           == korva::ModalResult::Yes;
}

void TF_Print_Form5::exportar_excel2(korva::DataSet &query, const QString &arquivo)
{
    try {
        // Asked here too: the file is not replaced behind the user's back.
        if (!podeGravar(arquivo))
            return;
        // The cursor lives only inside the try block, so it is gone before either message appears.
        korva::WaitCursor cursor;
        korva::writeTypedSpreadsheet(query, arquivo, QStringLiteral("Relatório"));
    } catch (const std::exception &erro) {
        korva::dialogs().message(korva::MessageKind::Information, mensagemErroArquivo(erro));
        return;
    }
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                                 korva::MessageButtons::YesNo, tr(".:: Processo Concluído ::."))
        == korva::ModalResult::Yes)
        AbreArquivoPlanilha(arquivo);
}

void TF_Print_Form5::exportar_excel(korva::DataSet &query, const QString &arquivo, int colunas)
{
    if (!podeGravar(arquivo))
        return;
    {
        // The inner block ends the wait cursor before the success message is shown.
        korva::WaitCursor cursor(Qt::BusyCursor); // the database-wait cursor while rows go out
        try {
            korva::writeTextSpreadsheet(query, arquivo, colunas);
        } catch (const std::exception &erro) {
            // The caller gets a std::runtime_error with the combined text; the original
            // exception's type is lost.
            throw std::runtime_error(mensagemErroArquivo(erro).toStdString());
        }
    }
    korva::dialogs().message(korva::MessageKind::Information,
                             tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_pdf(korva::Report &report, const QString &arquivo)
{
    if (!podeGravar(arquivo))
        return;
    // These settings stay on the caller's report after the export: it keeps the PDF device, this
    // file name and no print dialog until someone changes them.
    report.deviceType = korva::Report::Device::PdfFile;
    report.textFileName = arquivo;
    report.showPrintDialog = false;
    try {
        // Only std::runtime_error gets the heading below; other exceptions reach the caller
        // unchanged.
        korva::ReportEngine::print(report);
    } catch (const std::runtime_error &erro) {
        throw std::runtime_error(mensagemErroArquivo(erro).toStdString());
    }
    korva::dialogs().message(korva::MessageKind::Information,
                             tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_relatorio(korva::DataSet *query, korva::Report *report,
                                        int colunas)
{
    korva::createForm(F_RelatorioExportar, &korva::Application::current());
    try {
        // The dialog keeps bare pointers, so the query and the report must live until showModal
        // returns.
        F_RelatorioExportar->Q_Registro = query;
        F_RelatorioExportar->ppRelatorio = report;
        F_RelatorioExportar->NumeroTotalColunas = colunas;
        F_RelatorioExportar->showModal();
    } catch (...) {
        F_RelatorioExportar->free();
        F_RelatorioExportar = nullptr;
        throw;
    }
    F_RelatorioExportar->free();
    F_RelatorioExportar = nullptr;
}

void TF_Print_Form5::AbreArquivoPlanilha(const QString &arquivo)
{
    // The warning below appears only when the dialogs service reports that the file could not be
    // opened.
    if (korva::dialogs().openDocument(arquivo))
        return;
    korva::dialogs().message(korva::MessageKind::Warning,
                             tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                "Verifique se algum destes softwares estão instalado!"),
                             korva::MessageButtons::Ok, tr(".:: Advertência ::."));
}
