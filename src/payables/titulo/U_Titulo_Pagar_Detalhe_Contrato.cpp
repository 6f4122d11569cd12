// The payable-title window's header lookups of references outside the title: the contract of a
// contract title and the enrolment of an academic title.
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_PesquisaGlobal5.h"
#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QGridLayout>

namespace {

// Runs two searches that fill the title row from outside: a contract goes into ID_CONTRATO and an
// enrolment into DOCUMENTO. defineContrato ties them to their buttons and to F3, and a choice is
// written once the row is in edit or insert. Only the contract is checked again when its field is
// left, since its number can also be typed. The handlers dereference MainTable directly, so it has
// to be set before these events can fire.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit || ds->state() == korva::DataSetState::Insert);
}

// Moves the focus only when canFocus accepts the control; otherwise the active control stays as it
// was and the caller goes on.
void focaliza(korva::Form *janela, QWidget *w)
{
    if (korva::canFocus(w))
        janela->setActiveControl(w);
}

} // namespace

void TF_Titulo_Pagar_Detalhe::defineContrato()
{
    korva::events(B_Contrato).onClick = [this](QObject *s) { B_ContratoClick(s); };
    korva::events(DBEdit18).onExit = [this](QObject *s) { DBEdit18Exit(s); };
    korva::events(DBEdit18).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            korva::click(B_Contrato);
    };
    korva::events(b_Matricula).onClick = [this](QObject *s) { b_MatriculaClick(s); };
    korva::events(dbdtDocumento).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        // Here the key depends on the button's state, so F3 does nothing while b_Matricula is
        // disabled.
        if (key == Qt::Key_F3 && b_Matricula->isEnabled())
            korva::click(b_Matricula);
    };
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(QObject *)
{
    korva::Query &t = *MainTable;
    focaliza(this, DBEdit18);
    // A contract without a supplier of its own is offered for each title supplier and shows the
    // supplier of its contract type. With title supplier 12, contracts of 12 and those with a null
    // supplier are listed, while those of 15 are not.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #4044*/ c.codigo_empresa \"Empresa\", c.id_contrato \"Contrato\","
        " f.razao_social \"Fornecedor\", c.data \"Emissão\", c.data_vencimento \"Vencimento\", c.valor \"Valor\""
        "  FROM korva_fin.contrato c"
        "  JOIN korva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato"
        "  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = coalesce(c.codigo_fornecedor, tc.codigo_fornecedor_tit)"
        " WHERE tc.tipo IN ('FO', 'DP', 'CG')"
        "   AND (c.codigo_fornecedor = CAST(:FORNECEDOR AS numeric) OR c.codigo_fornecedor IS NULL)"
        " ORDER BY c.id_contrato");
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        sql, {{QStringLiteral("FORNECEDOR"), t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value()}},
        2, 1, 1, pgWordSearch);
    // A null choice leaves before edit(), so giving up the search does not open the row for
    // change.
    if (escolhido.isNull())
        return;
    if (!editando(&t))
        t.edit();
    t.fieldByName(QStringLiteral("ID_CONTRATO"))->setValue(escolhido);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(QObject *)
{
    korva::Query &t = *MainTable;
    // Other origins and a blank field are left without a check, so the user can erase the number
    // and move on.
    if (RG_Origem->value() != QLatin1String("T") || DBEdit18->text().trimmed().isEmpty())
        return;
    // Repeats the type and supplier conditions of the search, so a typed number passes only if the
    // search would have accepted that contract for this supplier.
    auto contrato = Pagar::consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ c.id_contrato FROM korva_fin.contrato c"),
         QStringLiteral("  JOIN korva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato"),
         QStringLiteral(" WHERE c.id_contrato = :p_id_contrato AND tc.tipo IN ('FO', 'DP', 'CG')"),
         QStringLiteral("   AND (c.codigo_fornecedor = CAST(:p_fornecedor AS numeric) OR c.codigo_fornecedor IS NULL)")},
        {{QStringLiteral("p_id_contrato"), t.fieldByName(QStringLiteral("ID_CONTRATO"))->value()},
         {QStringLiteral("p_fornecedor"), t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value()}});
    if (contrato->isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Este contrato não pertence a este fornecedor !"));
        focaliza(this, DBEdit18);
        // The abort is thrown after the message and the return of focus, so nothing that follows
        // the exit in the same call runs with a refused contract.
        korva::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(QObject *)
{
    korva::Query &t = *MainTable;
    focaliza(this, dbdtDocumento);
    // The company is reached through grade and course, as inner joins, so an enrolment without a
    // grade is not listed.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #4044*/ m.id_matricula \"Matricula\", m.ano \"Ano\", m.id_pessoa_matriculada \"Código\","
        " p.nome \"Aluno\", m.situacao \"Situação\""
        "  FROM korva_acad.matricula m"
        "  JOIN korva_acad.pessoa p ON p.id_pessoa = m.id_pessoa_matriculada"
        "  JOIN korva_acad.serie s ON s.id_serie = m.id_serie"
        "  JOIN korva_acad.curso c ON c.id_curso = s.id_curso"
        " WHERE c.codigo_empresa = CAST(:EMPRESA AS numeric)"
        " ORDER BY p.nome, m.ano");
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        sql, {{QStringLiteral("EMPRESA"), t.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value()}},
        1, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    if (!editando(&t))
        t.edit();
    t.fieldByName(QStringLiteral("DOCUMENTO"))->setValue(escolhido.toString());
}
