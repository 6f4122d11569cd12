/*
 * Turns an exception into something the user can read and close. Translate sorts the failures: a
 * silent abort shows nothing, a lock conflict gets a fixed sentence, a failed accounting posting
 * gets its list of inconsistencies, and the rest is sent to the database for its user text. When
 * one of these steps fails in turn, mostraSemTraducao shows the raw text by whatever means is
 * left, down to the log. sMensagemTecnica has to be set before the window opens, because the copy
 * command reads it while the window is showing.
 */
#include "U_Erro.h"
#include "catalogo_framework.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silent_abort.h"

#include <QDebug>
#include <QStyle>

TF_Erro *F_Erro = nullptr;

namespace {

// Must equal the name TDataModule_Library gives its database object, since the queries here find
// their connection by it.
const QString DataBase = QStringLiteral("Data_Base");

// Errors are not caught here; they reach the caller, which decides whether they may hide an
// earlier one.
void executa(const QString &comando)
{
    korva::Query query;
    query.setDatabaseName(DataBase);
    query.sql().setLines({comando});
    query.execute();
}

} // namespace

// The parts go on separate lines, message first, then DETAIL and HINT when they are not empty. An
// exception of neither known type gives its what(), read as UTF-8.
QString MensagemExcecao(const std::exception &error)
{
    if (const auto *usuario = dynamic_cast<const korva::UserError *>(&error))
        return usuario->message();
    if (const auto *banco = dynamic_cast<const korva::DatabaseError *>(&error)) {
        // As the server reported it: the user text of some errors depends on their detail
        // (a delete of a row that is still referenced).
        QString texto = banco->message();
        if (!banco->detail().isEmpty())
            texto += QStringLiteral("\nDETAIL:  ") + banco->detail();
        if (!banco->hint().isEmpty())
            texto += QStringLiteral("\nHINT:  ") + banco->hint();
        return texto;
    }
    return QString::fromUtf8(error.what());
}

bool RegistroEmUsoPorOutroUsuario(const std::exception &error)
{
    const auto *banco = dynamic_cast<const korva::DatabaseError *>(&error);
    if (!banco)
        return false;
    // lock_not_available (the session's lock_timeout or NOWAIT) and deadlock_detected.
    return banco->sqlState() == QLatin1String("55P03")
           || banco->sqlState() == QLatin1String("40P01");
}

// For a database error this equals the text of MensagemExcecao; the two differ only for a user
// error.
QString MensagemTecnicaExcecao(const std::exception &error)
{
    if (const auto *usuario = dynamic_cast<const korva::UserError *>(&error))
        return usuario->technicalText();
    return MensagemExcecao(error);
}

TF_Erro::TF_Erro(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_Erro &>(*this));
    // Without a frame there is no title bar to close the window with, so SpeedButton1Click is what
    // ends the modal display.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setPosition(Position::ScreenCenter);
    setFixedSize(479, 208);
    Image1->lower(); // the background picture stays behind the rest
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    // The memo gets the menu as well as the form, because a text editor otherwise opens its own
    // context menu on a right click.
    korva::setPopupMenu(Memo1, PopupMenu1);
    setPopupMenu(PopupMenu1);
}

void TF_Erro::SpeedButton1Click(QObject *)
{
    setModalResult(korva::ModalResult::Ok);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject *)
{
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"),
                             sMensagemTecnica};
    korva::dialogs().setClipboardText(linhas.join(QStringLiteral("\r\n")));
}

void TF_Erro::Translate(QObject *, const std::exception &error)
{
    if (dynamic_cast<const korva::SilentAbort *>(&error))
        return;
    // Both texts are declared outside the try so that the handlers below can still show what was
    // obtained before the failure.
    QString mensagem;
    QString tecnica;
    try {
        mensagem = MensagemExcecao(error);
        tecnica = MensagemTecnicaExcecao(error);
        if (RegistroEmUsoPorOutroUsuario(error)) {
            // The server's text of a lock wait or deadlock means nothing to a buyer; the work
            // was undone by the rollback, so trying again is all there is to do.
            sMensagemTecnica = tecnica;
            Memo1->setPlainText(tr("A ordem de compra está sendo alterada por outro usuário. "
                                   "Tente novamente."));
            showModal();
            return;
        }
        // The test is on the text, so it also works when the error arrives as another exception
        // type. A failure inside mostraInconsistencias lands in the handlers below and the
        // original message is shown raw.
        if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
            // A failed accounting posting: its inconsistencies tell more than its message; when
            // none was stored the message is shown after all, so the failure never goes unseen.
            if (mostraInconsistencias())
                return;
        }
        mostraMensagem(mensagem, tecnica);
    } catch (const korva::SilentAbort &) {
    } catch (const std::exception &falha) {
        qWarning().noquote() << "korva: error window:" << falha.what();
        mostraSemTraducao(mensagem.isEmpty() ? QString::fromUtf8(error.what()) : mensagem,
                          tecnica);
    } catch (...) {
        mostraSemTraducao(QString::fromUtf8(error.what()), tecnica);
    }
}

// Only the query is guarded: an error while showing the window goes on to Translate. The query
// lives inside the try block, so it is gone before the window starts waiting for the user.
void TF_Erro::mostraMensagem(const QString &mensagem, const QString &tecnica)
{
    sMensagemTecnica = tecnica;
    QString texto;
    try {
        korva::Query query;
        query.setDatabaseName(DataBase);
        query.sql().setLines(
            {QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem")});
        query.paramByName(QStringLiteral("1")).setAsString(mensagem);
        query.open();
        texto = query.fieldByName(QStringLiteral("mensagem"))->asString();
    } catch (const std::exception &falha) {
        // Without the database (lost connection) the user still reads what went wrong.
        qWarning().noquote() << "korva: error text not translated:" << falha.what();
        texto = mensagem;
    }
    Memo1->setPlainText(texto);
    showModal();
}

void TF_Erro::mostraSemTraducao(const QString &mensagem, const QString &tecnica)
{
    try {
        sMensagemTecnica = tecnica.isEmpty() ? mensagem : tecnica;
        // An error can arrive while this same window is open, and it cannot be shown modally a
        // second time. That case, and a failure in this block, falls through to the plain message
        // dialog below.
        if (!inModalShow() && !isVisible()) {
            Memo1->setPlainText(mensagem);
            showModal();
            return;
        }
    } catch (...) {
    }
    try {
        korva::dialogs().message(korva::MessageKind::Error, mensagem);
    } catch (...) {
        qWarning().noquote() << "korva: error not shown:" << mensagem;
    }
}

// The order matters: the inconsistencies are written first, then read by the window's query, and
// removed only after the window has closed.
bool TF_Erro::mostraInconsistencias()
{
    executa(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
    korva::createForm(F_ProcessarContabilizacaoInconsistencia,
                      static_cast<QObject *>(korva::Application::instance()));
    bool mostrou = false;
    // The window is freed before the rows its query reads are deleted, and the pointer is cleared
    // so that it does not dangle. The DELETE has no condition and empties the table.
    auto limpa = [] {
        if (F_ProcessarContabilizacaoInconsistencia) {
            F_ProcessarContabilizacaoInconsistencia->free();
            F_ProcessarContabilizacaoInconsistencia = nullptr;
        }
        executa(QStringLiteral("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"));
        executa(QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabilizacao"));
    };
    try {
        auto &janela = *F_ProcessarContabilizacaoInconsistencia;
        // Closing first makes the open run the query again, so it sees the rows just written.
        janela.Q_Inconsistencia->close();
        janela.Q_Inconsistencia->open();
        if (!janela.Q_Inconsistencia->isEmpty()) {
            janela.showModal();
            mostrou = true;
        }
    } catch (...) {
        // A failing cleanup is swallowed here so that the rethrow below passes on the first error,
        // which is the one worth reporting. On the normal path the cleanup's own error does go
        // out.
        try {
            limpa();
        } catch (...) {
        }
        throw;
    }
    limpa();
    return mostrou;
}
