// The payable-title detail window's lookups of references outside the title: the payee of one
// of the supplier's bank accounts, the contract of a contract title and the enrolment of an
// academic title.
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_PesquisaGlobal5.h"
#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QGridLayout>

namespace {

// False for a null dataset and for one that is merely open. The lookups use it to decide whether
// edit() must be called before they write a field.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit || ds->state() == korva::DataSetState::Insert);
}

// Works through the form's active control and skips a widget that cannot take the focus.
void focaliza(korva::Form *janela, QWidget *w)
{
    if (korva::canFocus(w))
        janela->setActiveControl(w);
}

} // namespace

void TF_Titulo_Pagar_Detalhe::defineFavorecido()
{
    // The tab's rows at the top, the payee's name, bank and account sharing the width with the
    // code, CPF/CNPJ and agency: every caption beside its field.
    if (auto *grade = qobject_cast<QGridLayout *>(tbFavorecido->layout())) {
        // Columns 1 and 3 share the spare width one to two: of 300 spare pixels, about 100 go to
        // the first and 200 to the second.
        grade->setColumnStretch(1, 1);
        grade->setColumnStretch(3, 2);
        // rowCount() is the index just past the last row, so this stretches an empty row that
        // absorbs the spare height and keeps the fields at the top.
        grade->setRowStretch(grade->rowCount(), 1);
        for (QWidget *w : {static_cast<QWidget *>(DBEdit21), static_cast<QWidget *>(DBEdit22)})
            w->setMaximumWidth(200);
        grade->setAlignment(Qt::AlignTop);
    }
    korva::events(btnFavorecido).onClick = [this](QObject *s) { btnFavorecidoClick(s); };
    korva::events(edtFavorecido()).onExit = [this](QObject *s) { edtFavorecidoExit(s); };
    korva::events(edtFavorecido()).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        // F3 obeys the button's enabled state, so a payee locked for the user cannot be changed
        // from the keyboard either.
        if (key == Qt::Key_F3 && btnFavorecido->isEnabled())
            korva::click(btnFavorecido);
    };
    korva::events(B_Contrato).onClick = [this](QObject *s) { B_ContratoClick(s); };
    korva::events(DBEdit18).onExit = [this](QObject *s) { DBEdit18Exit(s); };
    korva::events(DBEdit18).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            korva::click(B_Contrato);
    };
    korva::events(b_Matricula).onClick = [this](QObject *s) { b_MatriculaClick(s); };
    // ligaEventosDocumento also gives this edit an F3 handler; both make the same test and click
    // the same button, so a change to one belongs in the other.
    korva::events(dbdtDocumento).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && b_Matricula->isEnabled())
            korva::click(b_Matricula);
    };
}

korva::DBEdit *TF_Titulo_Pagar_Detalhe::edtFavorecido() const
{
    // The payee code edit of the "Favorecido" tab.
    return DBEdit21;
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(QObject *)
{
    korva::Query &t = *MainTable;
    const QVariant fornecedor = t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value();
    // The search lists the accounts of the title's supplier, so without one there is nothing to
    // look for. Null and blank are both refused, and the silent abort ends the click after the
    // message.
    if (fornecedor.isNull() || fornecedor.toString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error, QStringLiteral("Informe o Fornecedor!"));
        korva::abortSilently();
    }
    focaliza(this, edtFavorecido());
    // f2 is the title's supplier, who owns the account record, and f is the payee it names. The
    // check digits go through coalesce because in SQL joining text with a null gives null: account
    // 1234 without a digit shows as "1234-" instead of an empty cell.
    const QString sql = QStringLiteral(
        "SELECT f.codigo_fornecedor \"Código\", f.razao_social \"Razão Social\","
        " c.conta || '-' || coalesce(c.digito_conta, '') \"Conta\","
        " c.agencia || '-' || coalesce(c.digito_agencia, '') \"Agência\", f.cgc \"CNPJ\""
        "  FROM korva_fin.conta_corrente_entidade c"
        "  JOIN korva_mat.fornecedor f2 ON f2.id_entidade = c.id_entidade"
        "  JOIN korva_mat.fornecedor f ON f.id_entidade = c.id_entidade_favorecido"
        " WHERE f2.codigo_fornecedor = :FORNECEDOR");
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        sql, {{QStringLiteral("FORNECEDOR"), fornecedor}}, 1, 2, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    // Must precede the write, and edtFavorecidoExit below would also return without filling
    // anything if the title were not in edit.
    if (!editando(&t))
        t.edit();
    t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->setValue(escolhido);
    edtFavorecidoExit(edtFavorecido());
}

// Fills the payee's data from the account that links it to the title's supplier. It runs when the
// edit is left and directly after a lookup, so typed and picked codes get the same check.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(QObject *)
{
    korva::Query &t = *MainTable;
    if (!editando(&t))
        return;
    const korva::Field *codigo = t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    // Null, blank and zero all mean that no payee was given, which is allowed: the exit ends
    // without a query or a message.
    if (codigo->isNull() || codigo->asString().trimmed().isEmpty() || codigo->asFloat() == 0)
        return;
    // The first account of the title's supplier paid to this payee.
    auto conta = Pagar::consulta(
        {QStringLiteral("SELECT f.id_entidade, f.razao_social, f.cgc, f.tipo_pessoa, c.codigo_banco, c.agencia,"),
         QStringLiteral("       c.digito_agencia, c.conta, c.digito_conta, b.nome, c.tipo_pessoa_favorecido"),
         QStringLiteral("  FROM korva_fin.conta_corrente_entidade c"),
         QStringLiteral("  JOIN korva_mat.fornecedor f2 ON f2.id_entidade = c.id_entidade"),
         QStringLiteral("  JOIN korva_mat.fornecedor f ON f.id_entidade = c.id_entidade_favorecido"),
         QStringLiteral("  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco"),
         QStringLiteral(" WHERE f2.codigo_fornecedor = :FORNECEDOR AND f.codigo_fornecedor = :FAVORECIDO"),
         QStringLiteral(" ORDER BY c.id_conta_corrente_entidade LIMIT 1")},
        {{QStringLiteral("FORNECEDOR"), t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value()},
         {QStringLiteral("FAVORECIDO"), codigo->value()}});
    auto poe = [&](const char *campo, const QVariant &valor) {
        t.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    };
    // The data shown for an earlier payee is emptied before the warning, so it does not stand
    // beside a code it does not belong to. The abort then keeps the rest of the method from
    // reading a row that is not there.
    if (conta->isEmpty()) {
        for (const char *campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                  "CONTA_CORRENTE_FAV"})
            poe(campo, QVariant());
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        korva::abortSilently();
    }
    // Nulls become empty strings, so the joined texts below keep their form.
    auto texto = [&](const char *campo) {
        const korva::Field *f = conta->fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? QString() : f->asString();
    };
    poe("RAZAO_FAVORECIDO", texto("razao_social"));
    poe("CGC_FAVORECIDO", texto("cgc"));
    // The bank is reached by a LEFT JOIN and may be missing: code 12 without a bank row gives
    // "12-".
    poe("BANCO_FAV", texto("codigo_banco") + QLatin1Char('-') + texto("nome"));
    poe("CODIGO_AGENCIA_FAV", texto("agencia") + QLatin1Char('-') + texto("digito_agencia"));
    poe("CONTA_CORRENTE_FAV", texto("conta") + QLatin1Char('-') + texto("digito_conta"));
    // The fields above hold number and digit joined for display; from here on the same account is
    // stored again in separate parts.
    poe("CODIGO_BANCO_FAVORECIDO_CCE", texto("codigo_banco"));
    poe("TIPO_PESSOA_FAVORECIDO_CCE", texto("tipo_pessoa_favorecido"));
    poe("CONTA_FAVORECIDO_CCE", texto("conta"));
    poe("DIGITO_CONTA_FAVORECIDO_CCE", texto("digito_conta"));
    poe("AGENCIA_FAVORECIDO_CCE", texto("agencia"));
    poe("DIGITO_AGENCIA_CCE", texto("digito_agencia"));
    const QString tipo = texto("tipo_pessoa_favorecido");
    // Only "J" gives the CNPJ caption; any other type, an empty one included, gives CPF.
    lblCNPJ->setText(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    Pagar::reabre(Q_Aux, QStringLiteral("TIPO_ENTIDADE"), tipo);
    // The mask comes from the row for the payee's person type. Without such a row an empty mask is
    // set, so the one of the previous payee does not linger.
    DBEdit22->setEditMask(Q_Aux.isEmpty() ? QString() : Q_Aux.fieldByName(QStringLiteral("mascara"))->asString());
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(QObject *)
{
    korva::Query &t = *MainTable;
    focaliza(this, DBEdit18);
    // Contracts without a supplier are offered for every title and show the supplier of their
    // contract type instead. If the title has no supplier yet, the comparison with null matches
    // nothing, so only those contracts are listed.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #4044*/ c.codigo_empresa \"Empresa\", c.id_contrato \"Contrato\","
        " f.razao_social \"Fornecedor\", c.data \"Emissão\", c.data_vencimento \"Vencimento\", c.valor \"Valor\""
        "  FROM korva_fin.contrato c"
        "  JOIN korva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato"
        "  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = coalesce(c.codigo_fornecedor, tc.codigo_fornecedor_tit)"
        " WHERE tc.tipo IN ('FO', 'DP', 'CG')"
        "   AND (c.codigo_fornecedor = CAST(:FORNECEDOR AS numeric) OR c.codigo_fornecedor IS NULL)"
        " ORDER BY c.id_contrato");
    // The contract's id is the second column, after the company, hence the 2 as result position.
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        sql, {{QStringLiteral("FORNECEDOR"), t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value()}},
        2, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    if (!editando(&t))
        t.edit();
    // No check follows here, unlike with the payee: the search has already applied the conditions
    // that DBEdit18Exit tests when the field is left.
    t.fieldByName(QStringLiteral("ID_CONTRATO"))->setValue(escolhido);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(QObject *)
{
    korva::Query &t = *MainTable;
    // Only origin T uses a contract, and a blank one is accepted, so neither case reaches the
    // query.
    if (RG_Origem->value() != QLatin1String("T") || DBEdit18->text().trimmed().isEmpty())
        return;
    // Repeats the type and supplier conditions of the search for a code typed by hand; the two
    // must be changed together, or a contract picked there could be refused here.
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
        // The focus is returned before the abort, which ends the handler, so the user is back on
        // the contract to correct it.
        focaliza(this, DBEdit18);
        korva::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(QObject *)
{
    korva::Query &t = *MainTable;
    focaliza(this, dbdtDocumento);
    // The company is known only through the course, reached by way of the grade. These are inner
    // joins, so an enrolment lacking a person, grade or course is not listed.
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
    // The enrolment's id is kept as text in the title's document field, and no further data of the
    // enrolment is copied here.
    t.fieldByName(QStringLiteral("DOCUMENTO"))->setValue(escolhido.toString());
}
