// The payable-title detail window's "Anexos" tab (the title's stored files, their editor and
// the opening of a stored file) and the buttons of the "Nota Entrada" tab that open the
// invoice's attachments and the due dates of its titles.
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_Titulo_Pagar_Detalhe_Anexos.h"
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "arquivo_temporario.h"
#include "consultas_pagar.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// A null data set counts as not being edited, so the handlers can pass MainTable without testing
// it first.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit || ds->state() == korva::DataSetState::Insert);
}

korva::SpeedButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new korva::SpeedButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setMinimumSize(80, 26);
    korva::setHint(b, dica);
    return b;
}

// The action presses the button instead of calling its handler, and looks at the enabled state at
// the moment it fires. Disabling the button therefore also blocks the menu entry and its shortcut,
// with no second state to keep in step. The action keeps a bare pointer to the button, so the
// button must exist before this call and outlive the action.
QAction *entrada(QObject *pai, const char *nome, const QString &texto, const QKeySequence &atalho,
                 korva::SpeedButton *alvo)
{
    auto *a = new QAction(texto, pai);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    korva::events(a).onClick = [alvo](QObject *) {
        if (alvo->isEnabled())
            korva::click(alvo);
    };
    return a;
}

} // namespace

// Prepares the attachment list first and the controls afterwards. The list must not be opened
// until this method has finished: its after-open handler sets the Modifica and Exclui buttons,
// which are made further down.
void TF_Titulo_Pagar_Detalhe::defineAnexos()
{
    // The list: the file itself is read only when it is opened.
    Pagar::prepara(Q_TituloPagarAnexos, "Q_TituloPagarAnexos", {
        QStringLiteral("SELECT /*PRG #4044*/ id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,"),
        QStringLiteral("       CAST(xmin AS text) versao_registro"),
        QStringLiteral("  FROM korva_fin.titulo_pagar_anexos"),
        QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY id_titulo_pagar_anexos"),
    });
    // ARQUIVO is left out here, as it is in the list's SELECT and in the update below. The file's
    // bytes travel in a separate statement of the after-post handler, so changing only a
    // description never rewrites the stored file.
    UPD_TituloPagarAnexos.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral("  (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)"),
        QStringLiteral("VALUES (:id_titulo_pagar_anexos, :sequencial_titulo_pagar, :descricao, :nome_arquivo)"),
        korva::RowVersion::returning(),
    });
    // The row is found by the id it was read with (the OLD_ value) together with its version,
    // which the list reads from xmin. PostgreSQL changes xmin when another transaction updates the
    // row, which is how a change made meanwhile by another user is noticed.
    UPD_TituloPagarAnexos.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral("   SET id_titulo_pagar_anexos = :id_titulo_pagar_anexos,"),
        QStringLiteral("       sequencial_titulo_pagar = :sequencial_titulo_pagar,"),
        QStringLiteral("       descricao = :descricao, nome_arquivo = :nome_arquivo"),
        QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_id_titulo_pagar_anexos"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UPD_TituloPagarAnexos.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_id_titulo_pagar_anexos"),
        korva::RowVersion::check(),
    });
    Q_TituloPagarAnexos.setUpdateObject(&UPD_TituloPagarAnexos);
    // With cached updates a post only reaches the cache. The applyUpdates() call in the after-post
    // handler is what sends the row to the database.
    Q_TituloPagarAnexos.setCachedUpdates(true);
    Q_TituloPagarAnexos.afterOpen = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterOpen(); };
    Q_TituloPagarAnexos.afterInsert = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos.beforePost = [this](korva::DataSet &) { Q_TituloPagarAnexosBeforePost(); };
    Q_TituloPagarAnexos.afterPost = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterPost(); };

    // The tab: the grid, its buttons and pop-up.
    cxGridAnexos->setColumns({{"DESCRICAO", QStringLiteral("Descrição"), 420},
                              {"NOME_ARQUIVO", QStringLiteral("Arquivo"), 260}});
    // Index 1 is NOME_ARQUIVO, by its position in setColumns above. The colouring below relies on
    // the same number, so moving a column means changing all three places.
    cxGridAnexos->onCellClick = [this](QObject *) {
        if (cxGridAnexos->selectedIndex() == 1)
            AbreAnexoTitulo();
    };
    // On an empty list this does nothing, because the Modifica handler returns while its button is
    // disabled.
    cxGridAnexos->onDblClick = [this](QObject *) { korva::click(btnModificaAnexo); };
    // The file name reads as a link: a click opens the file.
    cxGridAnexos->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &cell) {
        // The selected cell keeps its own text colour only while the grid has the focus; once the
        // focus leaves, it is blue like the others.
        if (cell.column == 1 && !(cell.selected && cxGridAnexos->hasFocus()))
            cell.textColor = QColor(Qt::blue);
    };
    B_Anexo->hide(); // the file is picked in the editor
    auto *barra = tabAnexos->findChild<QBoxLayout *>(QStringLiteral("layoutAnexosBotoes"));
    btnAdicionaAnexo = botao(tabAnexos, "btnAdicionaAnexo", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"));
    btnModificaAnexo = botao(tabAnexos, "btnModificaAnexo", QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"));
    btnExcluiAnexo = botao(tabAnexos, "btnExcluiAnexo", QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"));
    // If the form has no layout of this name, the buttons still exist and work through the pop-up,
    // but nothing places them in the tab.
    if (barra) {
        for (korva::SpeedButton *b : {btnAdicionaAnexo, btnModificaAnexo, btnExcluiAnexo})
            barra->addWidget(b);
        barra->addStretch();
    }
    korva::events(btnAdicionaAnexo).onClick = [this](QObject *s) { btnAdicionaAnexoClick(s); };
    korva::events(btnModificaAnexo).onClick = [this](QObject *s) { btnModificaAnexoClick(s); };
    korva::events(btnExcluiAnexo).onClick = [this](QObject *s) { btnExcluiAnexoClick(s); };
    PopupMenuAnexos = new korva::PopupMenu(this);
    PopupMenuAnexos->setObjectName(QStringLiteral("PopupMenuAnexos"));
    // The entries take the button pointers by value, so they can only be made after the three
    // buttons above.
    PopupMenuAnexos->addAction(entrada(this, "Adiciona2", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), btnAdicionaAnexo));
    PopupMenuAnexos->addAction(entrada(this, "Modifica2", QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), btnModificaAnexo));
    PopupMenuAnexos->addAction(entrada(this, "Exclui2", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiAnexo));
    korva::setPopupMenu(cxGridAnexos, PopupMenuAnexos);
    // Switching tabs does not open the list, so the after-open handler is called by hand to match
    // Modifica and Exclui to the rows present. When no tab is current the index is -1, widget()
    // returns null and the comparison ends the handler.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int indice) {
        if (PageControl1->widget(indice) != tabAnexos)
            return;
        btnAdicionaAnexo->setEnabled(true);
        Q_TituloPagarAnexosAfterOpen();
    });

    // "Nota Entrada": the invoice's attachments and the due dates of its titles.
    B_AnexosNotaEntrada = botao(gbNotaEntrada, "B_AnexosNotaEntrada", QStringLiteral(" &Anexos"),
                                QStringLiteral("Anexos da Nota de Entrada"));
    // A widget belongs to one layout at a time, so SpeedButton6 leaves the group's layout before
    // the new row takes it in beside the attachments button. If the group's layout is not a box
    // layout, both buttons stay as they are.
    if (auto *caixa = qobject_cast<QBoxLayout *>(gbNotaEntrada->layout())) {
        auto *linha = new QHBoxLayout;
        caixa->removeWidget(SpeedButton6);
        linha->addWidget(SpeedButton6);
        linha->addWidget(B_AnexosNotaEntrada);
        linha->addStretch();
        caixa->addLayout(linha);
    }
    B_AnexosNotaEntrada->setEnabled(false);
    korva::events(B_AnexosNotaEntrada).onClick = [this](QObject *s) { B_AnexosNotaEntradaClick(s); };
    korva::events(SpeedButton6).onClick = [this](QObject *s) { SpeedButton6Click(s); };
    auto *vencimentos = entrada(this, "Vencimentos1", QStringLiteral("&Vencimentos"), QKeySequence(Qt::ALT | Qt::Key_V), SpeedButton6);
    // This action is in no menu. Adding it to the window is what makes Alt+V work there.
    addAction(vencimentos);
    DBGrid5->onDblClick = [this](QObject *) { korva::click(btnModificaAnexo); };
    // The advance-payment grid of the same tab ("Tipo Baixa").
    DBGrid6->onDblClick = [this](QObject *) { korva::click(btnModificaAnexo); };
}

// The editor is made at its first use and then kept in the global pointer, so later calls get the
// same window with whatever state it still holds. The after-post handler reads that same pointer
// to find the picked file.
TF_Titulo_Pagar_Detalhe_Anexos *TF_Titulo_Pagar_Detalhe::editorAnexos()
{
    if (!F_Titulo_Pagar_Detalhe_Anexos)
        korva::createForm(F_Titulo_Pagar_Detalhe_Anexos, this);
    return F_Titulo_Pagar_Detalhe_Anexos;
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen()
{
    // A closed list counts as one without rows. Adiciona is left alone, since it needs no current
    // row.
    const bool linhas = Q_TituloPagarAnexos.isActive() && !Q_TituloPagarAnexos.isEmpty();
    btnModificaAnexo->setEnabled(linhas);
    btnExcluiAnexo->setEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert()
{
    // The id is fetched when the row is created, not by the INSERT, which expects it as a
    // parameter. The after-post handler then uses the same id to find the row that receives the
    // file.
    Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->setValue(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    Q_TituloPagarAnexos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(chaveTitulo());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost()
{
    // The test is on the row's file name, not on a newly picked path, so an existing attachment
    // can be edited without picking its file again. Names and descriptions made only of blanks are
    // refused: with "nota.pdf" and a description of two spaces, this check passes and the next one
    // stops the post.
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        // Ends the post here, after the message already shown, so the row does not reach the cache
        // or the after-post handler.
        korva::abortSilently();
    }
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO"))->asString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        korva::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost()
{
    // Runs inside the editor's save transaction: the file is read before anything is written,
    // so a file that cannot be read leaves neither the row nor its bytes.
    QString arquivo = F_Titulo_Pagar_Detalhe_Anexos ? F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado : QString();
    QByteArray conteudo;
    // The path is empty when only the description changed. Nothing is read then, and the method
    // returns after applying the row, leaving the stored bytes as they were.
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw korva::UserError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo), f.errorString());
        conteudo = f.readAll();
        // readAll() returns whatever it managed to read and reports no failure itself. Without
        // this test a file cut short by a read error would be stored as if complete.
        if (f.error() != QFileDevice::NoError)
            throw korva::UserError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo), f.errorString());
    }
    // Must come before the update of ARQUIVO: for a new attachment the row does not exist in the
    // table until this INSERT runs, and the update would match no row.
    Q_TituloPagarAnexos.applyUpdates();
    if (arquivo.isEmpty())
        return;
    korva::Query grava;
    Pagar::prepara(grava, "Q_GravaArquivo", {QStringLiteral("UPDATE KORVA_FIN.TITULO_PAGAR_ANEXOS"),
                                             QStringLiteral("   SET ARQUIVO = :ARQUIVO"),
                                             QStringLiteral("WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    grava.paramByName(QStringLiteral("ARQUIVO")).setAsBytes(conteudo);
    grava.paramByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setValue(Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->value());
    grava.execute();
    // Forgets the path once the bytes are written, so a later post without a new pick does not
    // store the same file again. If the update throws, this line is not reached and the path is
    // still there for another attempt.
    F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado.clear();
}

void TF_Titulo_Pagar_Detalhe::btnAdicionaAnexoClick(QObject *)
{
    if (btnAdicionaAnexo->isEnabled() && editando(MainTable)) {
        // A title still being inserted is saved first, so that the attachment refers to a title
        // already in the table. It then goes back into edit, and the user carries on with it after
        // the editor closes.
        if (MainTable->state() == korva::DataSetState::Insert) {
            Grava();
            MainTable->edit();
        }
        editorAnexos()->NovoRegistro(Q_TituloPagarAnexos);
    }
    if (MainTable && MainTable->isActive() && !editando(MainTable))
        MainTable->edit();
    // Reading the list again also runs its after-open handler, so the first attachment added to a
    // title enables Modifica and Exclui.
    Pagar::reabre(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chaveTitulo());
}

void TF_Titulo_Pagar_Detalhe::btnModificaAnexoClick(QObject *)
{
    // The grid's double-click arrives here too, so the handler checks the button itself.
    if (!btnModificaAnexo->isEnabled())
        return;
    if (MainTable && MainTable->state() == korva::DataSetState::Insert) {
        Grava();
        MainTable->edit();
    }
    // The list is not read again afterwards: the editor works on the list's own data set, so the
    // change is already in its current row.
    editorAnexos()->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::btnExcluiAnexoClick(QObject *)
{
    if (!btnExcluiAnexo->isEnabled())
        return;
    editorAnexos()->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    // Removing the last attachment leaves the list empty, and reopening it disables Modifica and
    // Exclui.
    Pagar::reabre(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chaveTitulo());
}

void TF_Titulo_Pagar_Detalhe::AbreAnexoTitulo()
{
    if (!Q_TituloPagarAnexos.isActive() || Q_TituloPagarAnexos.isEmpty())
        return;
    // Fetches the bytes of this one attachment by its id, together with the name stored now, which
    // may differ from the one in a list opened earlier.
    auto lido = Pagar::consulta(
        {QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")},
        {{QStringLiteral("ID_TITULO_PAGAR_ANEXOS"),
          Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->value()}});
    // The row may have been deleted by someone else since the list was read; then nothing opens.
    if (lido->isEmpty())
        return;
    AbreArquivoArmazenado(lido->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString(),
                          lido->fieldByName(QStringLiteral("ARQUIVO"))->asBytes());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(QObject *)
{
    if (!B_AnexosNotaEntrada->isEnabled())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *janela = nullptr;
    korva::createForm(janela, &korva::Application::current());
    // Set only after the window exists, because it dereferences the pointer. It frees the window
    // on every way out: the return for an invoice without attachments, the normal close and an
    // exception.
    auto libera = qScopeGuard([&janela] { janela->free(); });
    // The list is opened before the window is shown, so an invoice without attachments gets only
    // the message.
    Pagar::reabre(janela->Q_NotaEntradaAnexos, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->value());
    if (janela->Q_NotaEntradaAnexos.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
        return;
    }
    janela->showModal();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(QObject *)
{
    // An invoice number below 1, such as 0, is treated as no invoice, and the window is not made.
    if (!Q_NotaEntrada.isActive() || Q_NotaEntrada.isEmpty()
        || Q_NotaEntrada.fieldByName(QStringLiteral("NOTA_ENTRADA"))->asFloat() < 1)
        return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada *janela = nullptr;
    korva::createForm(janela, &korva::Application::current());
    auto libera = qScopeGuard([&janela] { janela->free(); });
    // The key must be set before showModal(), which returns only when the window has been closed.
    janela->pb_Sequencial_Nota_Entrada =
        int(Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->asInteger());
    janela->showModal();
}
