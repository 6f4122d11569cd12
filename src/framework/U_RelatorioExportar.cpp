/*
 * Asks for a path and a format, then exports the dataset or the report that the caller has put in
 * the public pointers. FormCreate creates the print window whose export methods do the work, and
 * FormDestroy frees it again, so exports are possible only between the two.
 */
#include "U_RelatorioExportar.h"

#include "C_Print_Form5.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

TF_RelatorioExportar *F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(QObject *owner) : TF_Consult_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_RelatorioExportar &>(*this), Panel_Client);
    auto textos = [this] {
        B_Localiza->setText(tr("&Salvar"));
        B_Localiza->setToolTip(tr("Salvar"));
    };
    // The same lambda sets the texts now and is registered for retranslation.
    textos();
    addRetranslation(textos);
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);
}

void TF_RelatorioExportar::FormCreate(QObject *sender)
{
    TF_Consult_Form5::FormCreate(sender);
    // A print window lends its export services.
    korva::createForm(F_Print_Form5, &korva::Application::current());
}

void TF_RelatorioExportar::FormShow(QObject *sender)
{
    TF_Consult_Form5::FormShow(sender);
    cxComboFormaExportar->setCurrentIndex(0); // Excel
}

void TF_RelatorioExportar::FormDestroy(QObject *)
{
    if (F_Print_Form5) {
        F_Print_Form5->free();
        // Cleared so that a later test of the global pointer does not find a freed window.
        F_Print_Form5 = nullptr;
    }
}

void TF_RelatorioExportar::b_arquivoClick(QObject *)
{
    korva::FileRequest pedido;
    pedido.save = true;
    pedido.defaultSuffix = QStringLiteral("xlsx");
    pedido.fileName = caminho->text();
    // A cancelled dialog returns nothing, and the path typed before stays.
    if (const auto escolhido = korva::dialogs().saveFile(pedido))
        caminho->setText(*escolhido);
}

void TF_RelatorioExportar::B_LocalizaClick(QObject *sender)
{
    TF_Consult_Form5::B_LocalizaClick(sender);
    const QString arquivo = caminho->text();
    // An empty path stops here, before either export, and puts the focus on the path box.
    if (arquivo.isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Information,
            tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        setActiveControl(caminho);
        return;
    }
    // Entry 1 is PDF and needs the report; any other entry takes the dataset. If the matching
    // pointer is null, nothing is exported.
    if (cxComboFormaExportar->currentIndex() == 1) {
        if (ppRelatorio) // the extension is always appended, as the file dialog cannot know it
            F_Print_Form5->exportar_pdf(*ppRelatorio, arquivo + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        F_Print_Form5->exportar_excel2(*Q_Registro, arquivo);
    }
}
