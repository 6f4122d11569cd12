// The payable-title window's "Favorecido" tab: the payee of one of the supplier's bank accounts,
// looked up and checked, and the mask of its taxpayer number.
#include "U_TituloPagarFavorecido.h"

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

// Makes a widget the active control of its korva::Form. It does nothing when the widget cannot
// take the focus or when its window is not a korva::Form, so a caller needs no check of its own.
void focaliza(QWidget *w)
{
    if (!korva::canFocus(w))
        return;
    if (auto *janela = qobject_cast<korva::Form *>(w->window()))
        janela->setActiveControl(w);
}

} // namespace

TP_TituloPagarFavorecido::TP_TituloPagarFavorecido(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    // The design comes first: defineFavorecido works on its widgets and layout. Q_Aux gets its
    // text here but is opened only by MascaraCnpjCpf, which supplies the person type.
    setupDesign(static_cast<Ui::TCP_TituloPagarFavorecido &>(*this));
    Pagar::prepara(Q_Aux, "Q_Aux", {
        QStringLiteral("SELECT CASE CAST(:TIPO_ENTIDADE AS varchar) WHEN 'J' THEN mascara_cnpj"),
        QStringLiteral("            ELSE mascara_cpf END mascara"),
        QStringLiteral("  FROM korva.config_korva"),
    });
    defineFavorecido();
}

// Reads the person type from the title row, the field edtFavorecidoExit writes, so coming back to
// the tab gives the same caption and mask as the check of the payee did.
void TP_TituloPagarFavorecido::EntraNaAba()
{
    MascaraCnpjCpf(titulo()->fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"))->asString());
}

void TP_TituloPagarFavorecido::MascaraCnpjCpf(const QString &tipo)
{
    // Whatever is not exactly "J", an empty type included, counts as CPF. The ELSE of Q_Aux
    // decides the same way, so caption and mask agree.
    lblCNPJ->setText(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    Pagar::reabre(Q_Aux, QStringLiteral("TIPO_ENTIDADE"), tipo);
    // Without a configuration row the mask is emptied, so that of an earlier payee does not stay
    // on the edit.
    DBEdit22->setEditMask(Q_Aux.isEmpty() ? QString() : Q_Aux.fieldByName(QStringLiteral("mascara"))->asString());
}

void TP_TituloPagarFavorecido::defineFavorecido()
{
    // The tab's rows at the top, the payee's name, bank and account sharing the width with the
    // code, CPF/CNPJ and agency: every caption beside its field.
    if (QGridLayout *grade = layoutFavorecido) {
        // Stretch 1 against 2: of the spare width, column 3 gets twice what column 1 gets.
        grade->setColumnStretch(1, 1);
        grade->setColumnStretch(3, 2);
        // rowCount() is one past the last used row, so this adds an empty row that takes the spare
        // height and keeps the fields together above it.
        grade->setRowStretch(grade->rowCount(), 1);
        for (QWidget *w : {static_cast<QWidget *>(DBEdit21), static_cast<QWidget *>(DBEdit22)})
            w->setMaximumWidth(200);
        grade->setAlignment(Qt::AlignTop);
    }
    korva::events(btnFavorecido).onClick = [this](QObject *s) { btnFavorecidoClick(s); };
    korva::events(edtFavorecido()).onExit = [this](QObject *s) { edtFavorecidoExit(s); };
    // F3 goes through the button's click, so a disabled button turns the key off too.
    korva::events(edtFavorecido()).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && btnFavorecido->isEnabled())
            korva::click(btnFavorecido);
    };
}

korva::DBEdit *TP_TituloPagarFavorecido::edtFavorecido() const
{
    // The payee code edit of the "Favorecido" tab.
    return DBEdit21;
}

void TP_TituloPagarFavorecido::btnFavorecidoClick(QObject *)
{
    // The lookup lists the accounts of the title's own supplier, so a null or blank supplier stops
    // here with a message.
    korva::Query &t = *titulo();
    const QVariant fornecedor = t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value();
    if (fornecedor.isNull() || fornecedor.toString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error, QStringLiteral("Informe o Fornecedor!"));
        korva::abortSilently();
    }
    focaliza(edtFavorecido());
    // f2 is the title's supplier, f the payee its account names; the inner joins drop accounts
    // without a payee. A null check digit becomes an empty text, as otherwise the whole joined
    // value would be null: account 123 without a digit shows "123-".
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
    // Nothing chosen leaves the title row as it was: no edit is started and no field written.
    if (escolhido.isNull())
        return;
    // Editing must begin before the code is written, and edtFavorecidoExit returns at once on a
    // row that is not being edited.
    if (!emEdicao(&t))
        t.edit();
    t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->setValue(escolhido);
    // Setting the field does not run the exit check, so it is called here; the chosen payee is
    // then completed exactly like a typed one.
    edtFavorecidoExit(edtFavorecido());
}

// Completes the title row from the payee code: finds the supplier's account paid to that payee,
// copies its name, bank, agency and account, and sets the mask. It works only on a row being
// edited.
void TP_TituloPagarFavorecido::edtFavorecidoExit(QObject *)
{
    korva::Query &t = *titulo();
    if (!emEdicao(&t))
        return;
    const korva::Field *codigo = t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    // Null, blank and zero all mean that no payee was given, and end the check without a message.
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
    if (conta->isEmpty()) {
        // The name, number, bank, agency and account shown for an earlier payee are cleared before
        // the message, so they do not stand beside a code that was refused.
        for (const char *campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                  "CONTA_CORRENTE_FAV"})
            poe(campo, QVariant());
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        // What follows reads the account's row, so the handler must not go on past this point.
        korva::abortSilently();
    }
    auto texto = [&](const char *campo) {
        const korva::Field *f = conta->fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? QString() : f->asString();
    };
    poe("RAZAO_FAVORECIDO", texto("razao_social"));
    poe("CGC_FAVORECIDO", texto("cgc"));
    // The bank is left-joined, so its name can be missing: code 1 without a name gives "1-".
    poe("BANCO_FAV", texto("codigo_banco") + QLatin1Char('-') + texto("nome"));
    poe("CODIGO_AGENCIA_FAV", texto("agencia") + QLatin1Char('-') + texto("digito_agencia"));
    poe("CONTA_CORRENTE_FAV", texto("conta") + QLatin1Char('-') + texto("digito_conta"));
    // The same account again in separate parts. Account 123 with digit 4 is "123-4" in
    // CONTA_CORRENTE_FAV, but "123" and "4" in the two fields for the account and its digit.
    poe("CODIGO_BANCO_FAVORECIDO_CCE", texto("codigo_banco"));
    poe("TIPO_PESSOA_FAVORECIDO_CCE", texto("tipo_pessoa_favorecido"));
    poe("CONTA_FAVORECIDO_CCE", texto("conta"));
    poe("DIGITO_CONTA_FAVORECIDO_CCE", texto("digito_conta"));
    poe("AGENCIA_FAVORECIDO_CCE", texto("agencia"));
    poe("DIGITO_AGENCIA_CCE", texto("digito_agencia"));
    // The type is the account's tipo_pessoa_favorecido, just written to the row, and not the
    // tipo_pessoa of the supplier record, which the query also reads.
    MascaraCnpjCpf(texto("tipo_pessoa_favorecido"));
}
