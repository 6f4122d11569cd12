// "G&erar Parcelas" of the payable-title detail window: saves the title, shows the instalment
// generator and reopens the register on the last instalment made (or on the title itself).
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_GerarParcelasContasPagar.h"
#include "U_Titulo_Pagar.h"
#include "U_TituloPagarDocumento.h"
#include "consultas_pagar.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"

#include <QTabWidget>

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(QObject *)
{
    if (!MainTable || !MainTable->isActive())
        return;
    const TP_TituloPagarDocumento &d = *paginaDocumento_;
    if (d.DBEdit7->text().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error, tr("Valor deve ser digitado !"));
        if (korva::canFocus(d.DBEdit4))
            korva::setFocus(d.DBEdit4);
        korva::abortSilently();
    }
    GeraCustoTituloPagar();
    const bool editando = MainTable->state() == korva::DataSetState::Edit
                          || MainTable->state() == korva::DataSetState::Insert;
    // The instalments copy the stored title: what the user changed is stored first; an unchanged
    // title is not written again (another clerk generating from it at the same time would read
    // that it was changed instead of the generator's own refusal).
    if (AtivaOuDesativa && MainTable->fieldByName(QStringLiteral("DATA_BAIXA"))->isNull() && editando
        && (RegistroAlterado(MainTable) || MainTable->updatesPending()))
        Grava();

    if (!F_GerarParcelasContasPagar)
        korva::createForm(F_GerarParcelasContasPagar, this);
    TF_GerarParcelasContasPagar &gerador = *F_GerarParcelasContasPagar;
    gerador.Edit1->setText(QStringLiteral("1"));
    gerador.Label7->setText(korva::formatSettings().formatFloat(
        QStringLiteral("##,###,##0.00"), MainTable->fieldByName(QStringLiteral("VALOR"))->asFloat()));
    PoeDataNoCampo(gerador.cxDateEdit1,
                   MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->asDateTime().date());
    for (QWidget *w : {static_cast<QWidget *>(gerador.Label5), static_cast<QWidget *>(gerador.Label8),
                       static_cast<QWidget *>(gerador.Label6), static_cast<QWidget *>(gerador.DBText1)})
        w->setVisible(false);
    gerador.setModoData(2);
    const QVariant chaveAtual = chaveTitulo();
    gerador.showModal();

    // The register shows the last instalment made, or the title again when none was.
    const QVariant chave = gerador.v_new_sequencial != 0 ? QVariant(gerador.v_new_sequencial) : chaveAtual;
    korva::Query &titulos = *MainTable;
    titulos.close();
    if (F_Titulo_Pagar && !F_Titulo_Pagar->GetSQLPrincipal().isEmpty())
        titulos.sql().setText(F_Titulo_Pagar->GetSQLPrincipal());
    titulos.paramByName(QStringLiteral("empresa")).setValue(0);
    titulos.paramByName(QStringLiteral("Usuario")).setValue(UsuarioBanco());
    titulos.paramByName(QStringLiteral("chave")).setValue(chave);
    for (const char *nome : {"aberto", "liquidado", "vencido"})
        titulos.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("S"));
    titulos.open();
    titulos.edit();
    // Every tab follows the title shown: costs, occurrences, attachments, history, invoices.
    reabreListas(chave);
    PageControl1->setCurrentWidget(TabSheet1);
    if (d.DBDateEdit2->isEnabled() && korva::canFocus(d.DBDateEdit2))
        korva::setFocus(d.DBDateEdit2);
    gerou_parcela = 1;
}
