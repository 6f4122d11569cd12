/*
 * Edits one item of a cattle order directly in the dataset of the caller's list. When the window
 * shows, the order's state and the dataset's state decide which fields are locked and whether the
 * justification memo appears. A species or breed code, typed or picked in a search, goes through
 * the same exit handler, which fills in the description and, for a species, may propose the
 * commission rate. Saving is left to the base window, except that a repeated species is reported
 * with its own message.
 */
#include "U_OrdemCompraItens.h"

#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

#include <QAction>

TF_OrdemCompraItens *F_OrdemCompraItens = nullptr;

TF_OrdemCompraItens::TF_OrdemCompraItens(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraItens &>(*this), Panel_Client);
    FirstTabField = DBEdit1;
}

bool TF_OrdemCompraItens::justificativaVisivel() const
{
    // isVisible would be false for as long as the window itself is not shown; isHidden tells
    // whether the memo was hidden explicitly.
    return !mmJustificativa->isHidden();
}

void TF_OrdemCompraItens::FormShow(QObject *sender)
{
    // The fields are bound before the base prepares the window. The lock and the memo come after
    // it, as both read the state of the dataset and should have the last word on the controls.
    DS_Item_Ordem_Compra_Gado.setDataSet(MainTable);
    TF_DetailGrid5::FormShow(sender);
    lblUnidade->setText(ordem.unidadeCompra);
    DBEdit6->setVisible(comissaoPorEspecie);
    Label6->setVisible(comissaoPorEspecie);
    aplicaBloqueio();
    aplicaJustificativa();
}

void TF_OrdemCompraItens::aplicaBloqueio()
{
    const bool alterando = MainTable && MainTable->state() == korva::DataSetState::Edit;
    // Only an existing item can be locked, not one being inserted. With situation "FE" and
    // idModificaOc 7 the lock applies; with idModificaOc 0 the second condition decides. DBEdit2
    // is not in the list below, so a locked item does not disable it.
    const bool bloqueia =
        alterando
        && ((ordem.situacao == QLatin1String("FE") && ordem.idModificaOc > 0)
            || (ItensOrdemCompra::habilitaBotaoInclui(ordem) && ordem.validarEspecieNegociadaOc == 0));
    for (QWidget *w : {static_cast<QWidget *>(DBEdit5), static_cast<QWidget *>(b_raca),
                       static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(SpeedButton12),
                       static_cast<QWidget *>(DBEdit3), static_cast<QWidget *>(B_Novo)})
        w->setEnabled(!bloqueia);
    Novo1->setEnabled(!bloqueia);
    if (bloqueia) {
        DBEdit6->setEnabled(false);
        return;
    }
    DBEdit2->setEnabled(true);
    DBEdit6->setEnabled(comissaoPorEspecie && comissaoAlteravel);
}

void TF_OrdemCompraItens::aplicaJustificativa()
{
    const bool inserindo = MainTable && MainTable->state() == korva::DataSetState::Insert;
    const korva::Field *justificativa =
        MainTable ? MainTable->findField(QStringLiteral("JUSTIFICATIVA")) : nullptr;
    // A memo holding only spaces counts as empty, so an existing item with such a text shows no
    // memo and gets the lower height.
    const bool preenchida = justificativa && !justificativa->asString().trimmed().isEmpty();
    const bool mostra = ItensOrdemCompra::habilitaBotaoInclui(ordem) && (preenchida || inserindo);
    mmJustificativa->setVisible(mostra);
    Label7->setVisible(mostra);
    // The window's two heights, with and without the memo.
    setFixedHeight(mostra ? 344 : 256);
}

void TF_OrdemCompraItens::B_NovoClick(QObject *sender)
{
    // A disabled or hidden field cannot take the focus, which happens when the item is locked.
    if (DBEdit5->isEnabled() && DBEdit5->isVisible())
        korva::setFocus(DBEdit5);
    TF_DetailGrid5::B_NovoClick(sender);
}

void TF_OrdemCompraItens::B_GravaClick(QObject *sender)
{
    try {
        TF_DetailGrid5::B_GravaClick(sender);
    } catch (const korva::DatabaseError &erro) {
        // Another user stored the same species in the meantime: the index says what rule 9 says.
        if (!ItensOrdemCompra::EspecieRepetida(erro))
            throw;
        korva::dialogs().message(korva::MessageKind::Error,
                                 ItensOrdemCompra::MensagemEspecieRepetida());
        // The user has already seen the message, so the save ends here without a second one. Other
        // database errors are passed on unchanged above.
        korva::abortSilently();
    }
}

void TF_OrdemCompraItens::DBEdit1Exit(QObject *)
{
    if (!MainTable || (MainTable->state() != korva::DataSetState::Edit
                       && MainTable->state() != korva::DataSetState::Insert))
        return;
    korva::Field *codigo = MainTable->fieldByName(QStringLiteral("Código"));
    korva::Field *nome = MainTable->fieldByName(QStringLiteral("Espécie do Gado"));
    // Zero counts as no code: the description is emptied without a message, and the commission
    // rate stays as it was.
    if (codigo->isNull() || codigo->asFloat() == 0) {
        nome->clear();
        return;
    }
    auto especie = BuscaRegistro(QStringLiteral("KORVA_PEC.ESPECIE_GADO"),
                                 QStringLiteral("DESCRICAO, ATIVO"),
                                 QStringLiteral("ID_ESPECIE_GADO"), {}, codigo->value());
    const QString descricao = especie ? especie->byName(QStringLiteral("DESCRICAO")).asString()
                                      : QString();
    // A code that does not exist is refused like an inactive species.
    if (!especie || especie->byName(QStringLiteral("ATIVO")).asInteger() == 0) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Atenção! Esta espécie ") + descricao
                                     + QStringLiteral(" está inativado no sistema!"));
        // The refused code stays in its field with the focus back on it for correction, and the
        // abort keeps the lines below from filling in a description or rate.
        nome->clear();
        korva::setFocus(DBEdit1);
        korva::abortSilently();
    }
    nome->setValue(descricao);
    korva::Field *comissao = MainTable->fieldByName(QStringLiteral("ALIQUOTA_COMISSAO"));
    // A rate already present is kept: with 1.5 in the field, changing the species leaves 1.5,
    // while an empty or zero rate is filled in. The function is tested first because calling an
    // empty std::function throws.
    if (comissaoPorEspecie && (comissao->isNull() || comissao->asFloat() == 0)
        && aliquotaComissaoEspecie)
        comissao->setValue(aliquotaComissaoEspecie(codigo->asFloat()));
}

void TF_OrdemCompraItens::DBEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && SpeedButton12->isEnabled())
        korva::click(SpeedButton12);
}

void TF_OrdemCompraItens::SpeedButton12Click(QObject *)
{
    if (!F_PesquisaGlobal5 || !MainTable)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3362*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" "
                       "FROM KORVA_PEC.ESPECIE_GADO WHERE ATIVO = 1"),
        1, 2, 3, pgWordSearch);
    if (codigo.isNull())
        return;
    // A field can be set only in an editing state; an edit or insert already under way is left as
    // it is.
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("Código"))->setValue(codigo);
    // Setting the field from code is not leaving it, so the handler is called directly to check
    // the picked species and fill in the rest.
    DBEdit1Exit(DBEdit1);
}

void TF_OrdemCompraItens::DBEdit5Exit(QObject *)
{
    if (!MainTable || (MainTable->state() != korva::DataSetState::Edit
                       && MainTable->state() != korva::DataSetState::Insert))
        return;
    const QString codigo = MainTable->fieldByName(QStringLiteral("CODIGO_RACA"))->asString().trimmed();
    // Unlike the species, an unknown breed is not refused here: whatever the search returns
    // becomes the description.
    MainTable->fieldByName(QStringLiteral("DESCRICAO_RACA"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_PEC.RACA"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_RACA"), {}, codigo));
}

void TF_OrdemCompraItens::DBEdit5KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && b_raca->isEnabled())
        korva::click(b_raca);
}

void TF_OrdemCompraItens::b_racaClick(QObject *)
{
    if (!F_PesquisaGlobal5 || !MainTable)
        return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3362*/ CODIGO_RACA \"Código\", DESCRICAO \"Descrição\" "
                       "FROM KORVA_PEC.RACA"),
        1, 2, 3, pgWordSearch);
    if (codigo.isNull())
        return;
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_RACA"))->setValue(codigo);
    DBEdit5Exit(DBEdit5);
}

void TF_OrdemCompraItens::DBEdit2Enter(QObject *)
{
    // Kept as a QVariant, so an empty quantity stays distinct from zero.
    if (MainTable && MainTable->isActive())
        quantidade_anterior = MainTable->fieldByName(QStringLiteral("Quantidade"))->value();
}
