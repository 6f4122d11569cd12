/*
 * Edits one payment-form line on the dataset handed over by the settlement window. The exit
 * handlers complete the line: the form code brings its description, due date and default account,
 * the percentage fills in a missing value, and the account code brings its description and is then
 * checked. The two searches write the chosen code and call the same exit handlers, so a picked
 * code is treated like a typed one. Values of the settlement itself are read from the settlement
 * window through its global pointer, so they are found only while that window exists and has a
 * current row.
 */
#include "U_AcertoDetalheItem.h"

#include "U_Acerto.h"
#include "U_AcertoDetalhe.h"
#include "acerto_regras.h"

#include "U_PesquisaGlobal.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

TF_AcertoDetalheItem *F_AcertoDetalheItem = nullptr;

namespace {

const QString DataBase = QStringLiteral("Data_Base");

// A stored 0 counts as not filled in, like null or blanks. That is why a value of 0 is worked out
// again from the percentage and an account of 0 gets no description.
bool vazioOuZero(const korva::Field *f)
{
    return f->isNull() || f->asString().trimmed().isEmpty() || f->asFloat() == 0;
}

} // namespace

TF_AcertoDetalheItem::TF_AcertoDetalheItem(QObject *owner)
    : TCF_DetalheAcertoFormaPagamento(owner)
{
    setObjectName(QStringLiteral("F_AcertoDetalheItem"));
    FirstTabField = DBEdit1;
    Q_EspecieTitulo.setName(QStringLiteral("Q_EspecieTitulo"));
    Q_EspecieTitulo.setDatabaseName(DataBase);
    Q_EspecieTitulo.sql().setLines(Acerto::SelectEspeciesTitulo());
}

// The exit handlers start with this test, so tabbing through a line that is only being browsed
// changes nothing and raises no warning.
bool TF_AcertoDetalheItem::editandoLinha() const
{
    return MainTable && (MainTable->state() == korva::DataSetState::Edit
                         || MainTable->state() == korva::DataSetState::Insert);
}

QVariant TF_AcertoDetalheItem::valorAcerto(const char *campo) const
{
    const korva::Query *acerto = F_AcertoDetalhe ? F_AcertoDetalhe->MainTable : nullptr;
    if (!acerto || !acerto->isActive() || acerto->isEmpty())
        return {};
    const korva::Field *f = acerto->findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

void TF_AcertoDetalheItem::habilitaVencimento(bool habilita)
{
    HabilitaEdicao(DBEdit4, habilita);
    DBEdit4->setEnabled(habilita);
}

void TF_AcertoDetalheItem::FormShow(QObject *sender)
{
    DS_FormaPagamento.setDataSet(MainTable);
    TCF_DetalheAcertoFormaPagamento::FormShow(sender);
    Q_EspecieTitulo.close();
    Q_EspecieTitulo.open();
    formaAplicada_ = {};
    // For a new line formaAplicada_ stays empty, so the first code typed is applied. For a stored
    // line it starts as the line's own form, and the due date is opened only if that form takes a
    // typed date.
    if (MainTable && MainTable->state() == korva::DataSetState::Edit) {
        const korva::Field *forma =
            MainTable->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
        formaAplicada_ = forma->value();
        habilitaVencimento(!forma->isNull() && forma->asFloat() == Acerto::kFormaDataDigitada);
    }
    const QVariant plano = ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"));
    // A missing setting counts as 0. The number is kept because the account search here and the
    // settlement window's check before the post both use it.
    plano_contas_unificado = plano.isNull() ? 0 : plano.toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
}

void TF_AcertoDetalheItem::DBEdit1Exit(QObject *)
{
    if (!editandoLinha())
        return;
    korva::Field *codigo = MainTable->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    if (vazioOuZero(codigo))
        return;
    // With form 5 applied, leaving the field at 5 returns here; changing it to 7 goes on and
    // replaces the due date and the account, even an account typed by hand.
    if (!formaAplicada_.isNull() && formaAplicada_.toDouble() == codigo->asFloat())
        return;
    formaAplicada_ = codigo->value();
    MainTable->fieldByName(QStringLiteral("Forma Pagamento"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORMA_PAGAMENTO"),
                              QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_FORMA_PAGAMENTO"), {}, codigo->value()));

    // One read gives the due date and the days the default account depends on.
    korva::Query forma;
    forma.setDatabaseName(DataBase);
    forma.sql().setLines({
        QStringLiteral("SELECT /*PRG# 7347*/"),
        QStringLiteral("       CAST(LOCALTIMESTAMP(0) AS date) + CAST(DIAS AS integer) \"DATA\","),
        QStringLiteral("       DIAS"),
        QStringLiteral("  FROM KORVA_MAT.FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE CODIGO_FORMA_PAGAMENTO = CAST(:CODIGO AS numeric)"),
    });
    // The due date is counted from the database server's clock, not from this machine's: on the
    // 1st of a month, a form with DIAS 30 falls due on the 31st.
    forma.paramByName(QStringLiteral("CODIGO")).setValue(codigo->value());
    forma.open();
    const bool temForma = !forma.isEmpty();
    // A form found in the table gets the computed date, and the date field is closed to typing. An
    // unknown form leaves the date and its field as they were.
    if (codigo->asFloat() != Acerto::kFormaDataDigitada) {
        if (temForma) {
            MainTable->fieldByName(QStringLiteral("DATA"))
                ->setValue(forma.fieldByName(QStringLiteral("DATA"))->value());
            habilitaVencimento(false);
            korva::setFocus(DBLookupComboBox1);
        }
    } else {
        habilitaVencimento(true);
    }

    // For a transfer, the candidate account comes from the parameters held by the settlement list,
    // and the two configured accounts are not read. For other purchases those two are offered
    // together with the form's days, which are null when the form was not found.
    const double transferencia = valorAcerto("COMPRA_TRANSFERENCIA").toDouble();
    QVariant empenhoTransferencia;
    if (transferencia != 0 && F_Acerto && F_Acerto->Q_Parametros.isActive()
        && !F_Acerto->Q_Parametros.isEmpty())
        empenhoTransferencia =
            F_Acerto->Q_Parametros.fieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA"))->value();
    const QVariant dias = temForma ? forma.fieldByName(QStringLiteral("DIAS"))->value() : QVariant();
    const QVariant empenho = Acerto::EmpenhoPadrao(
        transferencia != 0, empenhoTransferencia, dias,
        transferencia != 0 ? QVariant() : ValorConfiguracao(QStringLiteral("EMPENHO_A_PRAZO")),
        transferencia != 0 ? QVariant() : ValorConfiguracao(QStringLiteral("EMPENHO_A_VISTA")));
    // The result replaces the line's account even when it is null; the settlement window's check
    // before the post then refuses the line until an account is given.
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO"))->setValue(empenho);
    MainTable->fieldByName(QStringLiteral("Empenho"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_EMPENHO"), {}, empenho));
}

void TF_AcertoDetalheItem::DBEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 works only while the button is enabled, so the key cannot start a search the button would
    // refuse.
    if (key == Qt::Key_F3 && SpeedButton2->isEnabled())
        korva::click(SpeedButton2);
}

void TF_AcertoDetalheItem::SpeedButton2Click(QObject *)
{
    if (!F_PesquisaGlobal || !MainTable)
        return;
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setLines({Acerto::PesquisaFormaPagamento()});
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    // The line must be in edit before its field is set, and DBEdit1Exit would return at once on a
    // line in browse. The handler is called by hand because setting a field in code is not leaving
    // the edit.
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->setValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_AcertoDetalheItem::DBEdit3Exit(QObject *)
{
    if (!editandoLinha())
        return;
    korva::Field *valor = MainTable->fieldByName(QStringLiteral("VALOR"));
    // Only a missing or zero value is filled in, so a value already there stays even if the
    // percentage is changed later. A net value of 12,345.67 at 30 % gives 3,703.701, stored as
    // 3,703.70.
    if (!vazioOuZero(valor))
        return;
    const korva::Field *percentual = MainTable->fieldByName(QStringLiteral("PERCENTAGEM"));
    if (percentual->isNull())
        return;
    const double liquido = valorAcerto("VALOR_LIQUIDO").toDouble();
    valor->setAsFloat(Acerto::Redonda(2, Acerto::ValorDoPercentual(liquido, percentual->asFloat())));
}

void TF_AcertoDetalheItem::DBEdit2Exit(QObject *)
{
    if (!editandoLinha())
        return;
    korva::Field *codigo = MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (!vazioOuZero(codigo))
        MainTable->fieldByName(QStringLiteral("Empenho"))
            ->setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_EMPENHO"), {}, codigo->value()));
    // The text is tested, not the field. An emptied account may be left here and is refused later,
    // at the post, while a typed 0 goes on to the lookup.
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    auto empenho = BuscaRegistro(QStringLiteral("KORVA_GER.EMPENHO"),
                                 QStringLiteral("ATIVO, TIPO_EMPENHO_FINANCEIRO"),
                                 QStringLiteral("CODIGO_EMPENHO"), {}, codigo->value());
    QString aviso;
    // An unknown code would make a line the settlement's list cannot show: refused here.
    if (!empenho)
        aviso = QStringLiteral("Empenho não cadastrado!!");
    else if (empenho->byName(QStringLiteral("ATIVO")).asInteger() != 1)
        aviso = QStringLiteral("Empenho Desativado!!");
    else if (empenho->byName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() != 1)
        aviso = QStringLiteral("Empenho não ativado para Financeiro!!");
    if (aviso.isEmpty())
        return;
    korva::dialogs().message(korva::MessageKind::Warning, aviso);
    // The focus is moved before the abort, because the abort leaves the handler and also stops a
    // search that called it.
    korva::setFocus(DBEdit2);
    korva::abortSilently();
}

void TF_AcertoDetalheItem::DBEdit2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && SpeedButton1->isEnabled())
        korva::click(SpeedButton1);
}

void TF_AcertoDetalheItem::SpeedButton1Click(QObject *)
{
    if (!F_PesquisaGlobal || !MainTable)
        return;
    F_PesquisaGlobal->Query.close();
    // The search text depends on plano_contas_unificado, and EMPRESA is set under the same
    // condition below, so the two tests have to change together.
    F_PesquisaGlobal->Query.sql().setLines({Acerto::PesquisaEmpenho(plano_contas_unificado == 1)});
    F_PesquisaGlobal->Query.paramByName(QStringLiteral("GRUPO"))
        .setValue(ValorConfiguracao(QStringLiteral("GRUPO_EMPENHO")));
    if (plano_contas_unificado == 1)
        F_PesquisaGlobal->Query.paramByName(QStringLiteral("EMPRESA")).setValue(valorAcerto("Empresa"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO"))->setValue(codigo);
    DBEdit2Exit(DBEdit2);
}
