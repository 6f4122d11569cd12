// The payable-title window's "Anexos" tab: the title's stored files, their editor and the
// opening of a stored file.
#include "U_TituloPagarAnexos.h"

#include "U_Titulo_Pagar_Detalhe_Anexos.h"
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

// The design has to be set up first, because defineAnexos configures the grid, button and layout
// that come from it.
TP_TituloPagarAnexos::TP_TituloPagarAnexos(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarAnexos &>(*this));
    defineAnexos();
}

// Returns a pointer to a query this page owns, with the title's key bound. Wherever it is opened,
// the afterOpen handler brings the buttons in line with the rows.
std::vector<korva::Query *> TP_TituloPagarAnexos::leiturasAbertura(const QVariant &chave)
{
    return {parametriza(Q_TituloPagarAnexos, "sequencial_titulo_pagar", chave)};
}

void TP_TituloPagarAnexos::Reabre(const QVariant &chave)
{
    Pagar::reabre(Q_TituloPagarAnexos, QStringLiteral("sequencial_titulo_pagar"), chave);
}

// Adding needs no existing row, so its button is enabled unconditionally. The other two are worked
// out again from the list as it stands on entering the tab.
void TP_TituloPagarAnexos::EntraNaAba()
{
    btnAdicionaAnexo->setEnabled(true);
    Q_TituloPagarAnexosAfterOpen();
}

// Runs once, from the constructor, and has to finish before the list is first opened: the
// afterOpen handler uses the edit and delete buttons created further down without testing them for
// null.
void TP_TituloPagarAnexos::defineAnexos()
{
    // The list: the file itself is read only when it is opened.
    Pagar::prepara(Q_TituloPagarAnexos, "Q_TituloPagarAnexos", {
        QStringLiteral("SELECT /*PRG #4044*/ id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,"),
        QStringLiteral("       CAST(xmin AS text) versao_registro"),
        QStringLiteral("  FROM korva_fin.titulo_pagar_anexos"),
        QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY id_titulo_pagar_anexos"),
    });
    // The file's bytes are not part of this insert or of the update below.
    // Q_TituloPagarAnexosAfterPost writes them in a separate statement once the row exists.
    UPD_TituloPagarAnexos.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral("  (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)"),
        QStringLiteral("VALUES (:id_titulo_pagar_anexos, :sequencial_titulo_pagar, :descricao, :nome_arquivo)"),
        korva::RowVersion::returning(),
    });
    UPD_TituloPagarAnexos.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral("   SET id_titulo_pagar_anexos = :id_titulo_pagar_anexos,"),
        QStringLiteral("       sequencial_titulo_pagar = :sequencial_titulo_pagar,"),
        QStringLiteral("       descricao = :descricao, nome_arquivo = :nome_arquivo"),
        QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_id_titulo_pagar_anexos"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    // The version check applies to deletion as well as to changes, so it needs the versao_registro
    // column that the list selects.
    UPD_TituloPagarAnexos.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.titulo_pagar_anexos"),
        QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_id_titulo_pagar_anexos"),
        korva::RowVersion::check(),
    });
    Q_TituloPagarAnexos.setUpdateObject(&UPD_TituloPagarAnexos);
    // With cached updates a post changes only memory. The afterPost handler is what sends the row
    // to the database, so removing it would leave attachments unsaved.
    Q_TituloPagarAnexos.setCachedUpdates(true);
    Q_TituloPagarAnexos.afterOpen = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterOpen(); };
    Q_TituloPagarAnexos.afterInsert = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos.beforePost = [this](korva::DataSet &) { Q_TituloPagarAnexosBeforePost(); };
    Q_TituloPagarAnexos.afterPost = [this](korva::DataSet &) { Q_TituloPagarAnexosAfterPost(); };

    // The tab: the grid, its buttons and pop-up.
    cxGridAnexos->setColumns({{"DESCRICAO", QStringLiteral("Descrição"), 420},
                              {"NOME_ARQUIVO", QStringLiteral("Arquivo"), 260}});
    // Index 1 is NOME_ARQUIVO, the second entry given to setColumns, so a click on the description
    // opens nothing. The drawing handler below uses the same index, and both have to change if the
    // columns are reordered.
    cxGridAnexos->onCellClick = [this](QObject *) {
        if (cxGridAnexos->selectedIndex() == 1)
            AbreAnexoTitulo();
    };
    // The double click goes through the button, so it follows the same path as pressing Modifica,
    // including the test that the button is enabled.
    cxGridAnexos->onDblClick = [this](QObject *) { korva::click(btnModificaAnexo); };
    // The file name reads as a link: a click opens the file.
    cxGridAnexos->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &cell) {
        // The selected cell keeps its own text colour while the grid has focus, so that the blue
        // does not clash with the highlight.
        if (cell.column == 1 && !(cell.selected && cxGridAnexos->hasFocus()))
            cell.textColor = QColor(Qt::blue);
    };
    B_Anexo->hide(); // the file is picked in the editor
    QBoxLayout *barra = layoutAnexosBotoes;
    btnAdicionaAnexo = BotaoAba(this, "btnAdicionaAnexo", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"));
    btnModificaAnexo = BotaoAba(this, "btnModificaAnexo", QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"));
    btnExcluiAnexo = BotaoAba(this, "btnExcluiAnexo", QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"));
    // Without the layout the buttons are still created and connected, as the handlers and the
    // pop-up menu depend on them.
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
    PopupMenuAnexos->addAction(EntradaBotao(this, "Adiciona2", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), btnAdicionaAnexo));
    PopupMenuAnexos->addAction(EntradaBotao(this, "Modifica2", QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), btnModificaAnexo));
    PopupMenuAnexos->addAction(EntradaBotao(this, "Exclui2", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiAnexo));
    korva::setPopupMenu(cxGridAnexos, PopupMenuAnexos);
}

// The editor is created on first use and then reused through its global pointer. The same pointer
// is how the afterPost handler finds the file that was picked, so the rows must be edited through
// this instance.
TF_Titulo_Pagar_Detalhe_Anexos *TP_TituloPagarAnexos::editorAnexos()
{
    if (!F_Titulo_Pagar_Detalhe_Anexos)
        korva::createForm(F_Titulo_Pagar_Detalhe_Anexos, janela_);
    return F_Titulo_Pagar_Detalhe_Anexos;
}

// A closed list is treated like an empty one: changing and deleting are both disabled.
void TP_TituloPagarAnexos::Q_TituloPagarAnexosAfterOpen()
{
    const bool linhas = Q_TituloPagarAnexos.isActive() && !Q_TituloPagarAnexos.isEmpty();
    btnModificaAnexo->setEnabled(linhas);
    btnExcluiAnexo->setEnabled(linhas);
}

// The key is drawn from the sequence at insertion, not left to the database, so the afterPost
// handler already knows which row will receive the file. The title's key is copied at the same
// moment, which is why btnAdicionaAnexoClick saves a new title before opening the editor.
void TP_TituloPagarAnexos::Q_TituloPagarAnexosAfterInsert()
{
    Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->setValue(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    Q_TituloPagarAnexos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(chaveTitulo());
}

// Applies to new and changed rows alike. Each failed check shows its message and then aborts the
// post, so afterPost does not run and nothing is sent. The file is checked first, so a row lacking
// both file and description shows only the message about the file.
void TP_TituloPagarAnexos::Q_TituloPagarAnexosBeforePost()
{
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        korva::abortSilently();
    }
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO"))->asString().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        korva::abortSilently();
    }
}

// The path in arquivoAnexado decides how much is written. When only the description was changed it
// is empty, so the row is applied and the stored bytes stay as they are. When a file was picked,
// the row is applied first and a second statement then stores the contents.
void TP_TituloPagarAnexos::Q_TituloPagarAnexosAfterPost()
{
    // Runs inside the editor's save transaction: the file is read before anything is written,
    // so a file that cannot be read leaves neither the row nor its bytes.
    QString arquivo = F_Titulo_Pagar_Detalhe_Anexos ? F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado : QString();
    QByteArray conteudo;
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw korva::UserError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo), f.errorString());
        conteudo = f.readAll();
        // readAll reports no failure of its own and may return only part of the file, so the error
        // state is tested before the contents are accepted.
        if (f.error() != QFileDevice::NoError)
            throw korva::UserError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo), f.errorString());
    }
    // The cached row has to reach the database first: for a new attachment, the UPDATE below would
    // otherwise find no row with this key and store nothing.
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
    // Forgetting the path keeps a later post from storing the same file again under another
    // attachment. It is cleared only after the write succeeded, so a failed save still has the
    // path for another try.
    F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado.clear();
}

void TP_TituloPagarAnexos::btnAdicionaAnexoClick(QObject *)
{
    if (btnAdicionaAnexo->isEnabled() && emEdicao(titulo())) {
        // An attachment refers to its title by key, so a title still being inserted is saved
        // first. It is then put back into edit so the user can go on working on it.
        if (titulo()->state() == korva::DataSetState::Insert) {
            titulo_.gravaTitulo();
            titulo()->edit();
        }
        editorAnexos()->NovoRegistro(Q_TituloPagarAnexos);
    }
    if (titulo() && titulo()->isActive() && !emEdicao(titulo()))
        titulo()->edit();
    Pagar::reabre(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chaveTitulo());
}

void TP_TituloPagarAnexos::btnModificaAnexoClick(QObject *)
{
    if (!btnModificaAnexo->isEnabled())
        return;
    // As when adding, a title not yet stored is saved and returned to edit before the attachment
    // editor opens.
    if (titulo() && titulo()->state() == korva::DataSetState::Insert) {
        titulo_.gravaTitulo();
        titulo()->edit();
    }
    editorAnexos()->AlteraRegistro(Q_TituloPagarAnexos);
}

void TP_TituloPagarAnexos::btnExcluiAnexoClick(QObject *)
{
    if (!btnExcluiAnexo->isEnabled())
        return;
    editorAnexos()->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    // The list is read again once the editor's call returns, whether or not a row was removed, and
    // reopening it also refreshes the buttons through afterOpen.
    Pagar::reabre(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chaveTitulo());
}

// Fetches the contents on demand by the current row's key, since the list does not load them. The
// name is read together with the bytes, so the two belong to the same stored version even if the
// list is out of date. If the row has been deleted meanwhile, nothing is opened and no message
// appears.
void TP_TituloPagarAnexos::AbreAnexoTitulo()
{
    if (!Q_TituloPagarAnexos.isActive() || Q_TituloPagarAnexos.isEmpty())
        return;
    auto lido = Pagar::consulta(
        {QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")},
        {{QStringLiteral("ID_TITULO_PAGAR_ANEXOS"),
          Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->value()}});
    if (lido->isEmpty())
        return;
    AbreArquivoArmazenado(lido->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString(),
                          lido->fieldByName(QStringLiteral("ARQUIVO"))->asBytes());
}
