/*
 * Edits the name of the bank's slip routine and lets it into the row only if it has the form of a
 * routine name. Banco must be set before the window is shown.
 */
#include "U_BancoNomeProcedureBoleto.h"

#include "banco_comum.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QRegularExpression>

TF_BancoNomeProcedureBoleto *F_BancoNomeProcedureBoleto = nullptr;

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QObject *owner)
    : TCF_BancoNomeProcedureBoleto(owner)
{
    setObjectName(QStringLiteral("F_BancoNomeProcedureBoleto"));
}

bool TF_BancoNomeProcedureBoleto::NomeProcedimentoValido(const QString &nome)
{
    // The pattern covers the whole name: "pkg.imprime" passes, while "1pkg", "pkg..imprime" and
    // "pkg imprime" do not.
    static const QRegularExpression rotina(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)*$"));
    return nome.isEmpty() || rotina.match(nome).hasMatch();
}

void TF_BancoNomeProcedureBoleto::FormShow(QObject *)
{
    DS_Banco.setDataSet(Banco);
    setActiveControl(DBEdit1);
}

void TF_BancoNomeProcedureBoleto::B_OkClick(QObject *)
{
    // The check below reads the field and not the control, so text still being typed has to reach
    // the field first.
    DBEdit1->commitOnExit();
    if (!EmEdicao(Banco))
        return close();
    if (!NomeProcedimentoValido(
            Banco->fieldByName(QStringLiteral("PROCEDURE_IMPRIME_BOLETO"))->asString())) {
        korva::dialogs().message(korva::MessageKind::Error, tr("Nome de procedimento inválido!"));
        setActiveControl(DBEdit1);
        korva::abortSilently();
    }
    Banco->post(); // to the register's cache: the bank's save writes it
    // The detail window goes on editing this row, so it is put back into the state it had.
    Banco->edit();
    close();
}

void TF_BancoNomeProcedureBoleto::B_CancelClick(QObject *)
{
    close();
}
