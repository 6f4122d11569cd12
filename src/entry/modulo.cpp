#include "modulo.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"

#include "U_Erro.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"

#include "arquivo_temporario.h"
#include "clock.h"
#include "funcoes_globais.h"
#include "U_Datamodule_Library.h"
#include "UDeDadosParaJSON.h"

#include "platform/db/database.h"
#include "soap/bindings.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/translation_dispatcher.h"

#include <QApplication>

#include <stdexcept>

namespace {

korva::Application *g_aplicacao = nullptr;
bool g_liberado = false; // LibExit has run: no export may be called any more

// Exports may only run between the start-up and LibExit.
void verificaCarregado()
{
    if (g_liberado)
        throw std::logic_error("The module was released by LibExit; load it again to use it.");
    InicializaModulo();
    if (!g_aplicacao || !DataModule_Library)
        throw std::logic_error("The module needs the host's QApplication to start.");
}

constexpr qint64 ToleranciaRelogioMs = 3 * 60 * 60 * 1000; // 0.125 day

} // namespace

korva::Application *AplicacaoModulo()
{
    return g_aplicacao;
}

void InicializaModulo()
{
    if (g_aplicacao || g_liberado)
        return;
    // The SOAP bindings register while the module loads, before any window exists; they need
    // no QApplication and are never unregistered.
    korva::soap::bindings::registerAll();
    // Windows need the host's QApplication; without it the start-up waits for the first export.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    g_aplicacao = new korva::Application();
    try {
        // The grid pack has no unit loader of its own to initialise here.
        QObject *dono = g_aplicacao;
        korva::createForm(F_PesquisaGlobal, dono);
        korva::createForm(F_PesquisaGlobal2, dono);
        korva::createForm(F_PesquisaGlobal5, dono);
        korva::createForm(F_PesquisaGlobal5Report, dono);
        korva::createForm(F_Erro, dono);
        DataModule_Library = new TDataModule_Library(g_aplicacao);
    } catch (...) {
        delete g_aplicacao;
        g_aplicacao = nullptr;
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal5Report = nullptr;
        F_Erro = nullptr;
        throw;
    }
    // Every date the module turns into text without an explicit format uses this one.
    g_aplicacao->formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void FinalizaModulo()
{
    // At process exit the host's QApplication may be gone already; the windows then go with the
    // process instead.
    if (g_aplicacao && QCoreApplication::instance()) {
        delete DataModule_Library;
        DataModule_Library = nullptr;
        delete g_aplicacao;
    }
    g_aplicacao = nullptr;
    F_OrdemCompra = nullptr;
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr; // it lives until the unload, freed with the application
    F_Erro = nullptr;
    g_liberado = false;
}

bool RelogioServidorDivergente(const QDateTime &servidor, const QDateTime &local)
{
    // Compared in milliseconds so that exactly three hours is never lost to rounding.
    const qint64 diferenca = servidor.msecsTo(local);
    return diferenca > ToleranciaRelogioMs || diferenca < -ToleranciaRelogioMs;
}

void AbreOrdemCompra(TF_OrdemCompra *form, bool modal)
{
    if (!modal) {
        // Closing only hides it; it stays until the module is unloaded.
        form->show();
        return;
    }
    if (RelogioServidorDivergente(DataHoraServidor(), korva::Clock::now())) {
        korva::dialogs().message(korva::MessageKind::Warning,
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
            korva::MessageButtons::Ok);
    } else {
        // An error of the show handler leaves here for the host; the window, still owned by the
        // application object, goes when the module is unloaded.
        form->showModal();
    }
    if (F_OrdemCompra == form)
        F_OrdemCompra = nullptr;
    form->free();
}

extern "C" void DBSync(void *, void *databaseHandle, void *)
{
    verificaCarregado();
    // Every error that escapes a handler of the module's windows is shown by the error window.
    if (F_Erro) {
        g_aplicacao->setExceptionHandler([](QObject *sender, const std::exception &error) {
            if (F_Erro)
                F_Erro->Translate(sender, error);
            else
                AplicacaoModulo()->showException(error);
        });
    }
    korva::Database *database = DataModule_Library->Database1;
    database->closeDataSets();
    database->close();

    auto *handle = static_cast<PGconn *>(databaseHandle);
    database->attach(handle);
    const QString parametros = ParametrosConexaoSessao();
    // The parameters cannot change while attached.
    database->detach();
    database->setParamsText(parametros);
    database->attach(handle);

    bool ok = false;
    int idioma = database->paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        idioma = korva::TranslationDispatcher::Portuguese;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
}

extern "C" void Ex_F_OrdemCompra(void *, int modal)
{
    verificaCarregado();
    korva::createForm<TF_OrdemCompra>(F_OrdemCompra, static_cast<QObject *>(g_aplicacao));
    AbreOrdemCompra(F_OrdemCompra, modal != 0);
}

extern "C" void LibExit(void)
{
    verificaCarregado();
    g_liberado = true;
    // The exception handler refers to windows that go now.
    g_aplicacao->setExceptionHandler({});
    const auto libera = [](auto *&form) {
        if (auto *f = form) {
            form = nullptr;
            f->free();
        }
    };
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    // Files the detail window handed to the desktop go with the module.
    RemovePastaTemporaria();
    if (TF_Erro *erro = F_Erro) {
        F_Erro = nullptr;
        erro->free();
    }
    TDataModule_Library *dataModule = DataModule_Library;
    DataModule_Library = nullptr;
    delete dataModule;
}

namespace {

// Start-up when the host loads the library, release of what is left when it unloads it.
__attribute__((constructor)) void carregaBiblioteca()
{
    MapeamentosRegistroBoleto();
    MapeamentosIntegracaoRastreabilidade();
    try {
        InicializaModulo();
    } catch (...) {
        // A start-up that fails here is repeated by the first export, which reports it.
    }
}

__attribute__((destructor)) void descarregaBiblioteca()
{
    FinalizaModulo();
    LiberaMapeamentosRegistroBoleto();
    LiberaMapeamentosIntegracaoRastreabilidade();
}

} // namespace
