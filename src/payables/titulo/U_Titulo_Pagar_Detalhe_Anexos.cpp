/*
 * Edits one row of the attachment list and keeps the path of the picked file beside it. Picking a
 * file puts only its bare name in the row; the full path waits in arquivoAnexado until the list's
 * post reads the bytes. Each show starts with that path empty, and at close it helps tell an
 * untouched new row from one the user has worked on.
 */
#include "U_Titulo_Pagar_Detalhe_Anexos.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QFileInfo>

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_Titulo_Pagar_Detalhe_Anexos &>(*this), Panel_Client);
    FirstTabField = edtArquivo;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject *sender)
{
    DS_MainTable.setDataSet(MainTable);
    // The window is reused, so a path left from an earlier row would otherwise be stored in this
    // one at its next post.
    arquivoAnexado.clear();
    if (korva::canFocus(edtArquivo))
        setActiveControl(edtArquivo);
    TF_DetailGrid5::FormShow(sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject *sender)
{
    if (korva::canFocus(edtArquivo))
        setActiveControl(edtArquivo);
    TF_DetailGrid5::B_NovoClick(sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormClose(QObject *sender, korva::CloseAction &action)
{
    // A new row the user never touched (no file picked, nothing typed: only the list's defaults)
    // is cancelled without asking whether to save it.
    if (MainTable && MainTable->state() == korva::DataSetState::Insert && arquivoAnexado.isEmpty()
        && edtArquivo->text().trimmed().isEmpty() && edtDescricao->text().trimmed().isEmpty()
        && MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString().trimmed().isEmpty()
        && MainTable->fieldByName(QStringLiteral("DESCRICAO"))->asString().trimmed().isEmpty()) {
        MainTable->cancel();
        // The base window's closing steps are skipped only if the cancel left nothing pending in
        // the cache.
        if (!MainTable->updatesPending())
            return;
    }
    TF_DetailGrid5::FormClose(sender, action);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(QObject *)
{
    korva::FileRequest pedido;
    pedido.title = QStringLiteral("Anexar Arquivo");
    pedido.filter = QStringLiteral("*.* (*)");
    const std::optional<QString> escolhido = korva::dialogs().openFile(pedido);
    if (!escolhido || escolhido->isEmpty() || !MainTable)
        return;
    arquivoAnexado = *escolhido;
    if (korva::canFocus(edtDescricao))
        setActiveControl(edtDescricao);
    // A field can only be set while the row is in edit or insert.
    if (MainTable->state() != korva::DataSetState::Edit && MainTable->state() != korva::DataSetState::Insert)
        MainTable->edit();
    // Only the last part of the path is kept: "/docs/nota.pdf" gives "nota.pdf".
    MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO"))->setValue(QFileInfo(arquivoAnexado).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && B_Anexo->isEnabled())
        korva::click(B_Anexo);
}
