/*
 * Edits one slip-field row supplied by the bank detail window and helps to give it a valid column
 * name, typed or picked with F3 or the button. Both ways rest on one catalogue query: the check
 * wraps it as a subquery and the search window lists it, so a name picked there also passes the
 * check. MainTable has to be set before the window is shown, because FormShow binds the data
 * source to it.
 */
#include "U_BancoConfigBoleto.h"

#include "U_BancoDetalhe.h"
#include "banco_comum.h"

#include "U_PesquisaGlobal5.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"

#include <QTimer>

TF_BancoConfigBoleto *F_BancoConfigBoleto = nullptr;

namespace {

// The columns of the payment-modality row: the slip-field cut writes into that row.
const QString ColunasModalidade = QStringLiteral(
    "SELECT upper(column_name) \"Nome do Campo\""
    "  FROM information_schema.columns"
    " WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar_modalidade'");

} // namespace

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QObject *owner) : TCF_BancoConfigBoleto(owner)
{
    setObjectName(QStringLiteral("F_BancoConfigBoleto"));
}

bool TF_BancoConfigBoleto::CampoValido(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return false;
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // The catalogue query already returns upper-case names, so raising the parameter too makes the
    // match ignore case: "posicao" and "POSICAO" get the same answer. A blank name is refused
    // earlier, without a query.
    q.sql().setLines({QStringLiteral("SELECT 1 FROM (") + ColunasModalidade + QStringLiteral(") C"),
                      QStringLiteral(" WHERE \"Nome do Campo\" = upper(:NOME_CAMPO)")});
    q.paramByName(QStringLiteral("NOME_CAMPO")).setAsString(nome);
    q.open();
    return !q.isEmpty();
}

void TF_BancoConfigBoleto::FormShow(QObject *sender)
{
    DS_Config_Boleto.setDataSet(MainTable); // the detail window's list, given by NovoRegistro & co.
    TCF_BancoConfigBoleto::FormShow(sender);
}

void TF_BancoConfigBoleto::FormClose(QObject *sender, korva::CloseAction &action)
{
    TCF_BancoConfigBoleto::FormClose(sender, action);
    // An action of None means the window stays open, so the list is reloaded only on a real close,
    // and only while the detail window exists.
    if (action != korva::CloseAction::None && F_BancoDetalhe)
        F_BancoDetalhe->ReabreConfigBoleto();
}

// Warns only: a save under way goes on with the name as typed.
void TF_BancoConfigBoleto::DBEdit2Exit(QObject *)
{
    if (!EmEdicao(MainTable))
        return;
    if (CampoValido(MainTable->fieldByName(QStringLiteral("NOME_CAMPO"))->asString()))
        return;
    korva::dialogs().message(korva::MessageKind::Error, tr("Nome de Campo Inválido!"));
    // Once the focus change under way has ended, else it would take the focus on.
    QTimer::singleShot(0, this, [this] {
        // The call runs later from the event loop, when the window may already be hidden or the
        // edit unable to take the focus. Passing this as context drops the call if the form is
        // destroyed first.
        if (isVisible() && korva::canFocus(DBEdit2))
            setActiveControl(DBEdit2);
    });
}

void TF_BancoConfigBoleto::DBEdit2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(B_Campo);
}

void TF_BancoConfigBoleto::B_CampoClick(QObject *)
{
    setActiveControl(DBEdit2);
    const QVariant nome = F_PesquisaGlobal5->Open(ColunasModalidade, 1, 1, 1, pgSingle);
    if (nome.isNull())
        return;
    // The row enters edit state only after a name was picked, so a cancelled search leaves it
    // unchanged.
    if (!EmEdicao(MainTable))
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NOME_CAMPO"))->setValue(nome);
}
