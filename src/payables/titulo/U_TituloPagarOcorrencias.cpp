// The occurrences tab of the payable-title window: the list, adding and deleting occurrences
// with their checks, the remark viewer.
#include "U_TituloPagarOcorrencias.h"

#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "U_Titulo_Pagar_Ocorrencia.h"
#include "consultas_pagar.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/speed_button.h"

#include <QAction>

namespace {

// The message is shown before the abort, because abortSilently leaves by itself and nothing after
// it runs. As the function never returns, each check that calls it can be a plain if, with the
// code below it reached just when the check passed.
[[noreturn]] void recusa(korva::MessageKind tipo, const QString &texto)
{
    korva::dialogs().message(tipo, texto);
    korva::abortSilently();
}

// The action is created with the menu as its parent, so the menu destroys it and no caller keeps
// the pointer for deletion.
QAction *acao(korva::PopupMenu *menu, const char *nome, const QString &texto, const QKeySequence &atalho)
{
    auto *a = new QAction(texto, menu);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    menu->addAction(a);
    return a;
}

} // namespace

TP_TituloPagarOcorrencias::TP_TituloPagarOcorrencias(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    // The design is set up before everything else, since the grid and the two buttons used below
    // come from it.
    setupDesign(static_cast<Ui::TCP_TituloPagarOcorrencias &>(*this));
    defineConsultas();
    DBGrid4->setColumns({{"ID_HISTORICO_OCORRENCIA", QStringLiteral("Id"), 50},
                         {"DATA", QStringLiteral("Data"), 80},
                         {"USUARIO", QStringLiteral("Usuário"), 100},
                         {"ID_OCORRENCIA_PAGAR", QStringLiteral("Ocorrência"), 70},
                         {"DESCRICAO_OCORRENCIA", QStringLiteral("Descrição"), 200},
                         {"COMPLEMENTO", QStringLiteral("Complemento"), 110},
                         {"OBSERVACAO_MOSTRAR", QStringLiteral("Observação"), 260}});
    korva::events(b_add_ocorrencia).onClick = [this](QObject *) { b_add_ocorrenciaClick(); };
    korva::events(b_del_ocorrencia).onClick = [this](QObject *) { b_del_ocorrenciaClick(); };
    DBGrid4->onCellClick = [this](QObject *) { DBGrid4CellClick(); };
    // The list's menu clicks the buttons while they are enabled.
    menu_ = new korva::PopupMenu(DBGrid4);
    menu_->setObjectName(QStringLiteral("PopupMenuOcorrencia"));
    QAction *adiciona = acao(menu_, "AdicionaOcorrencia1", QStringLiteral("Adiciona"),
                             QKeySequence(Qt::Key_Insert));
    QAction *exclui = acao(menu_, "ExcluiOcorrencia1", QStringLiteral("Exclui"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Both entries go through the button's own click, so the menu, the shortcut and the mouse
    // share one path and a disabled button also blocks its shortcut.
    korva::events(adiciona).onClick = [this](QObject *) {
        if (b_add_ocorrencia->isEnabled())
            korva::click(b_add_ocorrencia);
    };
    korva::events(exclui).onClick = [this](QObject *) {
        if (b_del_ocorrencia->isEnabled())
            korva::click(b_del_ocorrencia);
    };
    korva::setPopupMenu(DBGrid4, menu_);

    korva::Query &ocorrencias = Q_HistoricoOcorrencia;
    // The defaults and checks hang on the data set and not on the buttons, so they run for
    // whatever code inserts, posts or deletes here, the occurrence editor included. They refuse by
    // aborting inside the event, before the change is taken.
    ocorrencias.afterInsert = [this](korva::DataSet &ds) { AfterInsert(ds); };
    ocorrencias.beforePost = [this](korva::DataSet &ds) { BeforePost(ds); };
    ocorrencias.beforeDelete = [this](korva::DataSet &ds) { BeforeDelete(ds); };
}

// Prepares the list with its three write statements. The select reads PostgreSQL's xmin as
// versao_registro; xmin changes with each update of a row, so it tells whether another transaction
// has changed the row since it was read. The left join keeps the occurrences that have no
// logistics occurrence, with a null id_ocorrencia_logistica.
void TP_TituloPagarOcorrencias::defineConsultas()
{
    // Occurrences: a title-updating type's effect is on the title, read again after each
    // change; the remark shows its first 250 characters.
    Pagar::prepara(Q_HistoricoOcorrencia, "Q_HistoricoOcorrencia", {
        QStringLiteral("SELECT /*PRG #4044*/ h.id_historico_ocorrencia, h.sequencial_titulo_pagar, h.data,"),
        QStringLiteral("       h.usuario, h.complemento, h.observacao, h.data_criacao, h.sequencial_nota_entrada,"),
        QStringLiteral("       h.origem, o.descricao descricao_ocorrencia, o.campo_modificacao, o.id_ocorrencia_pagar,"),
        QStringLiteral("       substr(h.observacao, 1, 250) observacao_mostrar, l.id_ocorrencia_logistica,"),
        QStringLiteral("       CAST(h.xmin AS text) versao_registro"),
        QStringLiteral("  FROM korva_fin.historico_ocorrencia h"),
        QStringLiteral("  JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar"),
        QStringLiteral("  LEFT JOIN korva_fin.ocorrencia_logistica l ON l.id_historico_ocorrencia = h.id_historico_ocorrencia"),
        QStringLiteral(" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY h.data_criacao, h.sequencial_titulo_pagar"),
    });
    // Writes just the columns of historico_ocorrencia that the user or AfterInsert fills. ORIGEM
    // and SEQUENCIAL_NOTA_ENTRADA, which BeforeDelete tests, are read by the list but not sent
    // from here.
    Upd_HistoricoOcorrencia.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.historico_ocorrencia"),
        QStringLiteral("  (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario,"),
        QStringLiteral("   complemento, observacao, data_criacao)"),
        QStringLiteral("VALUES (:id_historico_ocorrencia, :id_ocorrencia_pagar, :sequencial_titulo_pagar,"),
        QStringLiteral("   CAST(:data AS timestamp), :usuario, :complemento, :observacao, CAST(:data_criacao AS timestamp))"),
        korva::RowVersion::returning(),
    });
    // DATA_CRIACAO is left out on purpose of the SET list's effect: the list is sorted by it and
    // BeforeDelete compares it, so changing an occurrence does not move its place in the creation
    // order.
    Upd_HistoricoOcorrencia.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.historico_ocorrencia"),
        QStringLiteral("   SET id_ocorrencia_pagar = :id_ocorrencia_pagar, sequencial_titulo_pagar = :sequencial_titulo_pagar,"),
        QStringLiteral("       data = CAST(:data AS timestamp), usuario = :usuario, complemento = :complemento,"),
        QStringLiteral("       observacao = :observacao"),
        QStringLiteral(" WHERE id_historico_ocorrencia = :OLD_id_historico_ocorrencia"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    Upd_HistoricoOcorrencia.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.historico_ocorrencia"),
        QStringLiteral(" WHERE id_historico_ocorrencia = :OLD_id_historico_ocorrencia"),
        korva::RowVersion::check(),
    });
    Q_HistoricoOcorrencia.setUpdateObject(&Upd_HistoricoOcorrencia);
    // With cached updates a post keeps the change in the data set; it goes to the table through
    // the update object when the cache is applied. The checks of BeforePost therefore run before
    // any of the statements above.
    Q_HistoricoOcorrencia.setCachedUpdates(true);
}

void TP_TituloPagarOcorrencias::criaEditor(QObject *janela)
{
    // The window has to call this before the buttons, the checks or the remark viewer are used,
    // because editor_ and janela_ are null until then. The editor is also published in the global
    // pointer of its unit, so both names mean the same form.
    janela_ = janela;
    korva::createForm(editor_, janela);
    F_Titulo_Pagar_Detalhe_Ocorrencia = editor_;
}

std::vector<korva::Query *> TP_TituloPagarOcorrencias::leiturasAbertura(const QVariant &chave)
{
    return {parametriza(Q_HistoricoOcorrencia, "sequencial_titulo_pagar", chave)};
}

void TP_TituloPagarOcorrencias::Reabre(const QVariant &chave)
{
    Pagar::reabre(Q_HistoricoOcorrencia, QStringLiteral("sequencial_titulo_pagar"), chave);
}

void TP_TituloPagarOcorrencias::focaCodigo()
{
    // The check may run with the editor closed, when there is no field to go to; then the refusal
    // stays a message and an abort.
    if (editor_->isVisible() && korva::canFocus(editor_->DBEdit1))
        korva::setFocus(editor_->DBEdit1);
}

// ---- buttons ----------------------------------------------------------------------------------

void TP_TituloPagarOcorrencias::b_add_ocorrenciaClick()
{
    // Stores the title if needed, lets the editor add the occurrence, then reads the title and the
    // list again. The title must be back in edit before the editor opens and once more after the
    // reload, as both the save and the reload may leave it in browse state.
    korva::Query &t = *titulo();
    // The occurrence needs its title stored.
    if ((t.state() == korva::DataSetState::Edit && t.fieldByName(QStringLiteral("DATA_BAIXA"))->isNull())
        || t.state() == korva::DataSetState::Insert) {
        // A title being inserted is stored in every case, an edited one just while DATA_BAIXA is
        // null. A title in browse state has nothing to store and goes straight to the editor.
        titulo_.gravaTitulo();
        if (!emEdicao(&t))
            t.edit();
    }
    // The editor gets the title through this field because NovoRegistro receives only the
    // occurrence list; it has to be set before that call.
    editor_->Titulo = &t;
    editor_->NovoRegistro(Q_HistoricoOcorrencia);
    // A type may have changed the title on the server.
    titulo_.recarregaTitulo();
    if (!emEdicao(&t))
        t.edit();
    // The key is taken from the title row after the reload, and the list is read last so that it
    // shows what was stored.
    Pagar::reabre(Q_HistoricoOcorrencia, QStringLiteral("sequencial_titulo_pagar"),
                  t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value());
}

void TP_TituloPagarOcorrencias::b_del_ocorrenciaClick()
{
    // The steps run from refusal to change: the user's permissions first, so that a refusal there
    // leaves the title unsaved, then the title's save, the logistics check and the deletion. The
    // checks of BeforeDelete come last, when the row is deleted on the data set.
    korva::Query &t = *titulo();
    korva::Query &ocorrencias = Q_HistoricoOcorrencia;
    if (!ocorrencias.isActive() || ocorrencias.isEmpty())
        return;
    // 1, 2
    auto direitos = Pagar::consulta(
        {QStringLiteral("SELECT (SELECT f.permite_excluir_ocorrencia FROM korva_rh.funcionario f"),
         QStringLiteral("         WHERE upper(trim(f.username)) = upper(trim(:USUARIO)) LIMIT 1) permite_excluir_ocorrencia,"),
         QStringLiteral("       pkg_ocorrencia_pagar.permissao_usuario(CAST(:ID AS numeric)) permissao_usuario")},
        {{QStringLiteral("USUARIO"), UsuarioBanco()},
         {QStringLiteral("ID"), ocorrencias.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->value()}});
    // The statement has no FROM of its own, so it gives one row even when no employee matches the
    // user. The user names are compared trimmed and in upper case, and LIMIT 1 keeps the inner
    // select to a single value.
    if (direitos->fieldByName(QStringLiteral("permite_excluir_ocorrencia"))->asInteger() == 0)
        recusa(korva::MessageKind::Information,
               QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
    // The first permission is about deleting occurrences at all; this one depends on the type of
    // the selected occurrence, whose id went into the same read.
    if (direitos->fieldByName(QStringLiteral("permissao_usuario"))->asInteger() == 0)
        recusa(korva::MessageKind::Error,
               QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco()
                   + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"));
    // 3
    if (t.state() == korva::DataSetState::Edit && t.fieldByName(QStringLiteral("DATA_BAIXA"))->isNull()) {
        titulo_.gravaTitulo();
        // The edit state is tested first because the save may already have put the row back into
        // edit.
        if (!emEdicao(&t))
            t.edit();
    }
    // 4
    const korva::Field *logistica = ocorrencias.fieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA"));
    // The id comes from the left join of the list, so a positive value means that a logistics
    // occurrence points to this one and the deletion belongs to its own window.
    if (logistica->asFloat() > 0)
        recusa(korva::MessageKind::Information,
               QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (")
                   + logistica->asString()
                   + QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."));
    // 5, 6
    editor_->Titulo = &t;
    // The editor deletes on the same data set as the list, which is why BeforeDelete takes part.
    // The title is read again afterwards, as the deletion may have changed it on the server.
    editor_->ExcluiRegistro(ocorrencias);
    titulo_.recarregaTitulo();
    if (!emEdicao(&t))
        t.edit();
}

void TP_TituloPagarOcorrencias::DBGrid4CellClick()
{
    korva::Query &ocorrencias = Q_HistoricoOcorrencia;
    if (DBGrid4->selectedIndex() != 4 || !ocorrencias.isActive() || ocorrencias.isEmpty())
        return;
    const QString observacao = ocorrencias.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR"))->asString();
    if (observacao.isEmpty())
        return;
    TF_Titulo_Pagar_Ocorrencia *visor = korva::createForm(F_Titulo_Pagar_Ocorrencia, janela_);
    // The destructor frees the viewer on each way out of the method, also when showModal throws.
    // The form is made anew at each click, so without this the window would collect viewers until
    // it closes.
    struct Libera {
        TF_Titulo_Pagar_Ocorrencia *visor;
        ~Libera() { visor->free(); }
    } libera{visor};
    visor->mObservacao->setPlainText(observacao);
    visor->showModal();
    // Edit starts from browse state only; a row already in edit or insert keeps its state and its
    // pending values.
    if (ocorrencias.state() == korva::DataSetState::Browse)
        ocorrencias.edit();
}

// ---- the list's events ------------------------------------------------------------------------

void TP_TituloPagarOcorrencias::AfterInsert(korva::DataSet &ocorrencias)
{
    // The server's time is read once, so both dates of the row agree. An occurrence added on 14
    // March at 15:42 gets 14 March 00:00 in DATA, as an invalid QTime means midnight to QDateTime,
    // and 14 March 15:42 in DATA_CRIACAO.
    const QDateTime agora = DataHoraServidor();
    // The number is taken when the row is inserted and not when it is stored, so an occurrence
    // that is given up leaves a gap in the ids.
    ocorrencias.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        ->setValue(qlonglong(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_HISTORICO_OCORRENCIA"))));
    ocorrencias.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        ->setValue(titulo()->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value());
    ocorrencias.fieldByName(QStringLiteral("USUARIO"))->setValue(UsuarioBanco());
    ocorrencias.fieldByName(QStringLiteral("DATA"))->setValue(QDateTime(agora.date(), QTime()));
    ocorrencias.fieldByName(QStringLiteral("DATA_CRIACAO"))->setValue(agora);
}

// Takes one of two ways: with a numeric type id the type's row on the server decides on permission
// and complement; without one only the presence of the complement is tested. Each refusal shows
// its message, moves the focus and aborts, in that order, since nothing runs after the abort.
void TP_TituloPagarOcorrencias::BeforePost(korva::DataSet &ocorrencias)
{
    const QVariant id = ocorrencias.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->value();
    bool numero = false;
    // An empty id or one with letters leaves numero false and skips the read, whose CAST to
    // numeric would fail on such text.
    id.toString().trimmed().toLongLong(&numero);
    if (numero) {
        auto tipo = Pagar::consulta(
            {QStringLiteral("SELECT descricao, complemento tem_complemento, tipo_complemento,"),
             QStringLiteral("       pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) permissao_usuario"),
             QStringLiteral("  FROM korva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = CAST(:ID AS numeric)")},
            {{QStringLiteral("ID"), id}});
        // 1
        if (!tipo->isEmpty() && tipo->fieldByName(QStringLiteral("permissao_usuario"))->asInteger() == 0) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     TextoSemPermissaoOcorrencia(
                                         tipo->fieldByName(QStringLiteral("descricao"))->asString()));
            focaCodigo();
            korva::abortSilently();
        }
        // 2
        const QString complemento = ocorrencias.fieldByName(QStringLiteral("COMPLEMENTO"))->asString();
        if (complemento.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Warning,
                                     QStringLiteral("Por Favor informe o Complemento!"));
            focaCodigo();
            korva::abortSilently();
        }
        // A date complement is a real date (day, month, year), as the server requires.
        if (!tipo->isEmpty() && tipo->fieldByName(QStringLiteral("tem_complemento"))->asInteger() == 1
            && tipo->fieldByName(QStringLiteral("tipo_complemento"))->asString() == QLatin1String("D")
            && !QDate::fromString(complemento, QStringLiteral("ddMMyyyy")).isValid()) {
            // The format has no separators, so the complement has to be eight digits: 29022024
            // passes as a leap day, while 31022024 and 29/02/2024 are refused.
            korva::dialogs().message(korva::MessageKind::Warning,
                                     QStringLiteral("Informe no Complemento uma data válida (dia, mês e ano)!"));
            if (editor_->isVisible() && korva::canFocus(editor_->MaskEdit1))
                korva::setFocus(editor_->MaskEdit1);
            korva::abortSilently();
        }
        // The complement was already tested above; the test below is for a row without a numeric
        // type.
        return;
    }
    if (ocorrencias.fieldByName(QStringLiteral("COMPLEMENTO"))->asString().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Por Favor informe o Complemento!"));
        focaCodigo();
        korva::abortSilently();
    }
}

// The first check needs only the loaded row and runs before the one that asks the server. It takes
// all three marks together: a linked entry note, origin A and a remark starting with the given
// prefix.
void TP_TituloPagarOcorrencias::BeforeDelete(korva::DataSet &ocorrencias)
{
    auto campo = [&](const char *nome) { return ocorrencias.fieldByName(QString::fromLatin1(nome)); };
    // 1
    if (!campo("SEQUENCIAL_NOTA_ENTRADA")->isNull() && campo("ORIGEM")->asString() == QLatin1String("A")
        && campo("OBSERVACAO")->asString().startsWith(QLatin1String("(CVF)")))
        recusa(korva::MessageKind::Error,
               QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme "
                              "Regra de Vencimento em dias Fixo. Por favor verifique."));
    // 2 Title-updating occurrences go newest first.
    auto ultima = Pagar::consulta(
        {QStringLiteral("SELECT o.atualiza_titulo,"),
         QStringLiteral("       (SELECT max(h.data_criacao) FROM korva_fin.historico_ocorrencia h"),
         QStringLiteral("          JOIN korva_fin.ocorrencia_pagar x ON x.id_ocorrencia_pagar = h.id_ocorrencia_pagar"),
         QStringLiteral("         WHERE h.sequencial_titulo_pagar = CAST(:TITULO AS numeric)"),
         QStringLiteral("           AND x.atualiza_titulo = 1) ultima"),
         QStringLiteral("  FROM korva_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = CAST(:ID AS numeric)")},
        {{QStringLiteral("TITULO"), campo("SEQUENCIAL_TITULO_PAGAR")->value()},
         {QStringLiteral("ID"), campo("ID_OCORRENCIA_PAGAR")->value()}});
    // A type that does not update the title can be deleted in any order, and so can an occurrence
    // whose type is not found.
    if (ultima->isEmpty() || ultima->fieldByName(QStringLiteral("atualiza_titulo"))->asInteger() != 1)
        return;
    const korva::Field *data = ultima->fieldByName(QStringLiteral("ultima"));
    // With title-updating occurrences created at 10:00 and 11:00, the one of 10:00 is refused
    // because the newest is 11:00. Once that one is gone, 10:00 is the newest and may be deleted.
    if (!data->isNull() && data->asDateTime() != campo("DATA_CRIACAO")->asDateTime())
        recusa(korva::MessageKind::Error,
               QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para "
                              "atualizar dados do titulo devem ser excluídas de acordo com a ordem de "
                              "criação das mesmas, a última criada deverá ser a primeira a ser "
                              "excluída."));
}

