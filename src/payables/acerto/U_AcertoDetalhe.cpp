/*
 * Shows one settlement with its payment-form lines and decides whether a line may be stored.
 * Adding, changing and deleting, whether from a button, the grid's menu or a double click, pass
 * through SpeedButton1Click, which hands the line query to a line editor, frees that editor and
 * reads the lines again. The query's own hooks give a new line its key and check a line before it
 * is posted; a refused line shows a message and ends in a silent abort. One of those checks reads
 * a setting held by the line editor, so it depends on the editor being alive during the post.
 */
#include "U_AcertoDetalhe.h"

#include "U_AcertoDetalheItem.h"
#include "acerto_regras.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dialogs.h"

#include <QAction>

TF_AcertoDetalhe *F_AcertoDetalhe = nullptr;

namespace {

// False for a null dataset; a row being changed and a row being inserted both count as editing.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit
                  || ds->state() == korva::DataSetState::Insert);
}

} // namespace

TF_AcertoDetalhe::TF_AcertoDetalhe(QObject *owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_AcertoDetalhe"));
    inheritDesign(static_cast<Ui::TF_AcertoDetalhe &>(*this), Panel_Client);
    resize(720, 600);
    // The settlement is not stored here: only its lines are, by the line editor.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    korva::setVisible(Novo1, false);
    korva::setVisible(Grava1, false);

    Q_FormaPagamento.setName(QStringLiteral("Q_FormaPagamento"));
    Q_FormaPagamento.setDatabaseName(QStringLiteral("Data_Base"));
    Q_FormaPagamento.sql().setLines(Acerto::SelectFormasPagamento());
    Q_FormaPagamento.setUpdateObject(&Upd_FormaPagamento);
    Q_FormaPagamento.setCachedUpdates(true);
    Upd_FormaPagamento.insertSql().setLines(Acerto::InsertFormaPagamento());
    Upd_FormaPagamento.modifySql().setLines(Acerto::ModifyFormaPagamento());
    Upd_FormaPagamento.deleteSql().setLines(Acerto::DeleteFormaPagamento());
    for (const char *nome : {"PERCENTAGEM", "VALOR"})
        Q_FormaPagamento.addField(QString::fromLatin1(nome))
            ->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The hooks sit on the query, not on this window, so they also run when the line editor, which
    // is handed this same query, inserts or posts.
    Q_FormaPagamento.beforePost = [this](korva::DataSet &ds) { Q_FormaPagamentoBeforePost(ds); };
    Q_FormaPagamento.onNewRecord = [this](korva::DataSet &ds) { Q_FormaPagamentoNewRecord(ds); };

    // The line grid's menu: the same actions as the three buttons.
    PopupMenuFormaPagamento = new korva::PopupMenu(this);
    PopupMenuFormaPagamento->setObjectName(QStringLiteral("PopupMenuFormaPagamento"));
    korva::setPopupMenu(DBGrid1, PopupMenuFormaPagamento);
    // One menu entry: the member that receives the action, its name and text, and the button it
    // stands in for.
    struct Entrada
    {
        QAction **acao;
        const char *nome;
        QString texto;
        QWidget *botao;
    };
    for (const Entrada &e : {Entrada{&Adiciona1, "Adiciona1", tr("&Adiciona"), btnIncluiForma},
                             Entrada{&Modifica1, "Modifica1", tr("&Modifica"), btnAlteraForma},
                             Entrada{&ExcluiForma1, "ExcluiForma1", tr("&Exclui"), btnExcluiForma}}) {
        auto *acao = new QAction(this);
        acao->setObjectName(QString::fromLatin1(e.nome));
        acao->setText(e.texto);
        PopupMenuFormaPagamento->addAction(acao);
        QWidget *botao = e.botao;
        // The button is passed as the sender because SpeedButton1Click tells the operations apart
        // by comparing the sender with the buttons. Its pointer is copied into the lambda, since e
        // is gone after the loop.
        korva::events(acao).onClick = [this, botao](QObject *) { SpeedButton1Click(botao); };
        *e.acao = acao;
    }

    DBGrid1->setColumns({
        {QStringLiteral("Forma Pagamento"), tr("Forma"), 160},
        {QStringLiteral("Descrição Espécie Titulo"), tr("Espécie"), 180},
        {QStringLiteral("PERCENTAGEM"), tr("Porcentagem"), 90},
        {QStringLiteral("DATA"), tr("Vencimento"), 90},
        {QStringLiteral("VALOR"), tr("Valor"), 110},
    });
}

void TF_AcertoDetalhe::FormShow(QObject *sender)
{
    DS_Acerto.setDataSet(MainTable);
    TF_DetailGrid5::FormShow(sender);
    // Read after the base show, with the key of the row MainTable holds by then.
    ReabreFormasPagamento();
}

void TF_AcertoDetalhe::ReabreFormasPagamento()
{
    Q_FormaPagamento.close();
    // Without a current settlement the parameter is set to null, so no field of an empty dataset
    // is read and the key of an earlier settlement does not linger.
    Q_FormaPagamento.paramByName(QStringLiteral("ID_ACERTO"))
        .setValue(MainTable && MainTable->isActive() && !MainTable->isEmpty()
                      ? MainTable->fieldByName(QStringLiteral("ID_ACERTO"))->value()
                      : QVariant());
    Q_FormaPagamento.open();
}

// A new line belongs to the settlement shown, in situation "C", keyed from its sequence, so it
// is stored and listed.
void TF_AcertoDetalhe::Q_FormaPagamentoNewRecord(korva::DataSet &ds)
{
    // The key is drawn when the line is inserted, not when it is posted: the sum check before the
    // post already needs it to tell this line from the stored ones.
    ds.fieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"))
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    ds.fieldByName(QStringLiteral("ID_ACERTO"))
        ->setValue(MainTable->fieldByName(QStringLiteral("ID_ACERTO"))->value());
    ds.fieldByName(QStringLiteral("SITUACAO_PAGAMENTO"))->setValue(QStringLiteral("C"));
}

void TF_AcertoDetalhe::Q_FormaPagamentoBeforePost(korva::DataSet &ds)
{
    // A line without an account (no default account configured) or without a due date (form 99's
    // left empty) would be stored but never listed nor paid.
    {
        const korva::Field *conta = ds.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
        QString aviso;
        // Null, blank and zero all count as no account. The date is looked at only when the
        // account is filled in, so one warning shows at a time.
        if (conta->isNull() || conta->asString().trimmed().isEmpty() || conta->asFloat() == 0)
            aviso = QStringLiteral("Empenho não informado!!");
        else if (ds.fieldByName(QStringLiteral("DATA"))->isNull())
            aviso = QStringLiteral("Data de vencimento inválida!!");
        if (!aviso.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Warning, aviso);
            korva::abortSilently();
        }
    }
    // The lines never pay more than is owed: with the settlement locked (inside the save), the
    // other stored lines and this one may not pass 100 % nor the settlement's net value.
    {
        // The database adds up the stored lines and is given this line's unposted percentage and
        // value, with its key so that its old version is not counted too. With 60 % and 30 %
        // stored, changing the second line to 40 % gives 60 + 40 = 100 and passes; 41 % would be
        // refused.
        korva::Query soma;
        soma.setDatabaseName(QStringLiteral("Data_Base"));
        soma.sql().setLines(Acerto::SelectSomaFormasPagamento());
        soma.paramByName(QStringLiteral("ID_ACERTO")).setValue(ds.fieldByName(QStringLiteral("ID_ACERTO"))->value());
        soma.paramByName(QStringLiteral("LINHA"))
            .setValue(ds.fieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"))->value());
        soma.paramByName(QStringLiteral("PERCENTAGEM"))
            .setValue(ds.fieldByName(QStringLiteral("PERCENTAGEM"))->value());
        soma.paramByName(QStringLiteral("VALOR")).setValue(ds.fieldByName(QStringLiteral("VALOR"))->value());
        soma.open();
        QString aviso;
        // The percentage is tested first, so a line that passes both limits gets only the
        // percentage message.
        if (!soma.isEmpty() && soma.fieldByName(QStringLiteral("passa_percentual"))->asInteger() == 1)
            aviso = QStringLiteral("A soma das porcentagens das formas de pagamento passa de 100%! "
                                   "Por favor, verifique.");
        else if (!soma.isEmpty() && soma.fieldByName(QStringLiteral("passa_valor"))->asInteger() == 1)
            aviso = QStringLiteral("A soma dos valores das formas de pagamento passa o valor líquido "
                                   "do acerto (%1)! Por favor, verifique.")
                        .arg(soma.fieldByName(QStringLiteral("valor_liquido"))->displayText());
        if (!aviso.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Warning, aviso);
            korva::abortSilently();
        }
    }
    // The ledger check applies only when plano_contas_unificado is 1. The editor reads that number
    // at its show, and without an editor the check is left out.
    if (!F_AcertoDetalheItem || F_AcertoDetalheItem->plano_contas_unificado != 1)
        return;
    const korva::Field *conta = ds.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (conta->isNull() || conta->asString().trimmed().isEmpty())
        return;
    korva::Query valida;
    valida.setDatabaseName(QStringLiteral("Data_Base"));
    valida.sql().setLines(Acerto::SelectContaContabilValida());
    valida.paramByName(QStringLiteral("CONTA")).setValue(conta->value());
    valida.paramByName(QStringLiteral("EMPRESA"))
        .setValue(MainTable->fieldByName(QStringLiteral("Empresa"))->value());
    valida.open();
    // The query is given the account and the settlement's company; finding no row is what makes
    // the account invalid for that company.
    if (valida.isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Error,
            QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no "
                           "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
                           "Contas! "));
        korva::abortSilently();
    }
}

void TF_AcertoDetalhe::SpeedButton1Click(QObject *sender)
{
    // This one button's state gates all three operations, including those started from the menu or
    // by a double click, which test nothing themselves.
    if (!korva::isEnabled(btnIncluiForma))
        return;
    // A settlement still being inserted is saved first and then put back in edit, so that the line
    // has a stored settlement to belong to.
    if (MainTable && MainTable->state() == korva::DataSetState::Insert) {
        Grava();
        Altera();
    }
    TF_AcertoDetalheItem *item =
        korva::createForm(F_AcertoDetalheItem, static_cast<QObject *>(this));
    // Runs on the normal and on the failing path. It frees the editor and clears the global
    // pointer, rereads the lines so the grid shows what was stored, and puts the settlement back
    // in edit if it has a row and is no longer being edited.
    auto libera = [this] {
        if (F_AcertoDetalheItem) {
            F_AcertoDetalheItem->free();
            F_AcertoDetalheItem = nullptr;
        }
        ReabreFormasPagamento();
        if (MainTable && MainTable->isActive() && !editando(MainTable) && !MainTable->isEmpty())
            Altera();
    };
    try {
        if (sender == btnIncluiForma) {
            // Adding needs no current line, while change and delete do nothing on an empty list. A
            // sender that is neither the include nor the delete button is taken as a change.
            item->NovoRegistro(Q_FormaPagamento);
        } else if (!Q_FormaPagamento.isEmpty()) {
            if (sender == btnExcluiForma)
                item->ExcluiRegistro(Q_FormaPagamento, true, 0);
            else
                item->AlteraRegistro(Q_FormaPagamento);
        }
    } catch (...) {
        // The cleanup comes before the rethrow, so an error or a silent abort still reaches the
        // caller without leaving the editor behind.
        libera();
        throw;
    }
    libera();
}

void TF_AcertoDetalhe::DBGrid1DblClick(QObject *)
{
    SpeedButton1Click(btnAlteraForma);
}
