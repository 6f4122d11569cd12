// The single-window and dialog bases: their frames, captions, hints and shortcuts, Enter per
// family, Esc and Sair, the two OK/Cancela dialogs and the consult window's search and ordering.
#include "bases_fixture.h"
#include "exemplos.h"

#include "U_Erro.h"
#include "U_FiltroGlobal.h"

#include "platform/db/query.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"
#include "support/modal_script.h"
#include "support/portuguese_texts.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

#include <functional>

using korva::Form;
namespace ModalResult = korva::ModalResult;

namespace {

// Creates a window of type T owned by the application. The cast passes the owner as a plain
// QObject, the type that the window constructors take.
template <typename T>
T *cria(korva::Application *app)
{
    return korva::createForm<T>(static_cast<QObject *>(app));
}

void tecla(QWidget *w, Qt::Key key)
{
    QTest::keyClick(w, key);
}

} // namespace

TEST_F(BasesTest, FramesCarryTheirButtonsCaptionsHintsAndShortcuts)
{
    // The windows here are created but not shown, so everything checked comes from their designs
    // and from creation itself.
    auto *simples = cria<TF_ExemploSimples>(app.get());
    EXPECT_TRUE(simples->created);
    EXPECT_EQ(simples->B_Sair->parent(), simples->ToolBar1);
    EXPECT_EQ(korva::caption(simples->B_Sair), "&Sair");
    EXPECT_EQ(korva::hint(simples->B_Sair), "Fechar a tela");
    EXPECT_EQ(korva::caption(simples->Sair1), "&Sair");
    EXPECT_EQ(simples->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(simples->popupMenu(), simples->PopupMenu3);
    EXPECT_TRUE(simples->keyPreview());
    EXPECT_NE(simples->findComponent("Panel_Separator_1"), nullptr);
    EXPECT_EQ(korva::componentClassName(simples->B_Sair), "TSpeedButton");

    // The older family's design is written in Spanish, so its texts are Spanish even though no
    // language was chosen, and it has no separator panel.
    auto *antigo = cria<TF_ExemploAntigo>(app.get());
    EXPECT_EQ(korva::hint(antigo->B_Sair), "Cerra la pantalla");
    EXPECT_EQ(korva::caption(antigo->Sair1), "&Salir");
    EXPECT_EQ(antigo->findComponent("Panel_Separator_1"), nullptr);

    auto *consulta = cria<TF_ExemploConsulta>(app.get());
    EXPECT_EQ(korva::hint(consulta->B_Sair), "Fechar a janela");
    EXPECT_EQ(korva::caption(consulta->B_Localiza), "&Localizar");
    EXPECT_EQ(korva::hint(consulta->b_detalhe), "Exibir detalhes do item selecionado");
    EXPECT_EQ(korva::hint(consulta->b_imprime), "Imprimir os dados da consulta");
    // A hidden button still carries its caption, checked on the next line.
    EXPECT_FALSE(korva::isVisible(consulta->b_grafico));
    EXPECT_EQ(korva::caption(consulta->b_grafico), "&Gráfico");
    // Sair first, then the consult's own buttons, all on the one tool bar.
    EXPECT_EQ(consulta->B_Localiza->parent(), consulta->ToolBar1);
    // Adding 1 lets equal positions pass: 0 and 0 is accepted, and only a B_Sair to the right of
    // B_Localiza fails.
    EXPECT_LT(consulta->B_Sair->x(), consulta->B_Localiza->x() + 1);
    EXPECT_NE(consulta->findComponent("PrintDialog1"), nullptr);

    auto *filtro = cria<TF_ExemploFiltro>(app.get());
    EXPECT_EQ(filtro->caption(), "F_Campos"); // the derived design's title wins
    EXPECT_EQ(korva::caption(filtro->B_OK), "&OK");
    EXPECT_EQ(korva::caption(filtro->B_Cancela), "&Cancela");
    auto *filtro5 = cria<TF_ExemploFiltro5>(app.get());
    EXPECT_EQ(korva::caption(filtro5->SpeedButton2), "&OK");
    EXPECT_EQ(korva::caption(filtro5->SpeedButton1), "&Cancela");
}

// The same key is sent to a memo in both families: the newer one puts a line break into the text
// and keeps the focus, the older one moves to the next control and leaves the text alone.
TEST_F(BasesTest, EnterMovesOnAndAMemoKeepsItInTheNewerFamilyButNotInTheOlder)
{
    auto *simples = cria<TF_ExemploSimples>(app.get());
    korva::test::ModalScript script;
    // showModal blocks until the window closes, so what happens inside it is queued here first.
    // Each callback has to end by closing its window, or showModal would not return.
    script.expect("F_ExemploSimples", [](Form &f) {
        auto &w = static_cast<TF_ExemploSimples &>(f);
        EXPECT_EQ(w.activeControl(), w.E_Nome);
        tecla(w.E_Nome, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.E_Cidade);
        tecla(w.E_Cidade, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.M_Obs);
        QTest::keyClicks(w.M_Obs, "a");
        tecla(w.M_Obs, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.M_Obs);
        // The typed "a" plus the line break from Enter shows that the memo handled the key itself.
        EXPECT_EQ(w.M_Obs->toPlainText(), "a\n");
        tecla(w.M_Obs, Qt::Key_Escape); // Sair1 closes
    });
    EXPECT_EQ(simples->showModal(), ModalResult::Cancel);

    auto *antigo = cria<TF_ExemploAntigo>(app.get());
    script.expect("F_ExemploAntigo", [](Form &f) {
        auto &w = static_cast<TF_ExemploAntigo &>(f);
        // The focus is put straight on the memo, so the result does not depend on the controls
        // before it.
        w.setActiveControl(w.M_Obs);
        tecla(w.M_Obs, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.Grade);
        EXPECT_EQ(w.M_Obs->toPlainText(), "");
        korva::userClick(w.B_Sair);
    });
    EXPECT_EQ(antigo->showModal(), ModalResult::Cancel);
    EXPECT_EQ(antigo->shows, 1);
}

TEST_F(BasesTest, EnterOnADataGridMovesItsColumnFromTheLastBackToTheFirst)
{
    auto *simples = cria<TF_ExemploSimples>(app.get());
    korva::test::ModalScript script;
    script.expect("F_ExemploSimples", [](Form &f) {
        auto &w = static_cast<TF_ExemploSimples &>(f);
        w.setActiveControl(w.Grade);
        // Row 0, column 1 of columns 0 to 2: the first Enter goes to column 2, the second wraps to
        // 0. The grid stays the active control, so Enter does not leave it.
        w.Grade->setCurrentCell(0, 1);
        tecla(w.Grade, Qt::Key_Return);
        EXPECT_EQ(w.Grade->currentColumn(), 2);
        EXPECT_EQ(w.activeControl(), w.Grade);
        tecla(w.Grade, Qt::Key_Return);
        EXPECT_EQ(w.Grade->currentColumn(), 0);
        korva::userClick(w.B_Sair);
    });
    simples->showModal();
}

// The modal result is Cancel for either button, so a caller can tell them apart only by the OK
// member that the subclass keeps.
TEST_F(BasesTest, OlderDialogReturnsCancelForBothButtonsAndTheSubclassKnowsWhich)
{
    auto *filtro = cria<TF_ExemploFiltro>(app.get());
    korva::test::ModalScript script;
    script.expect("F_ExemploFiltro", [](Form &f) {
        korva::userClick(static_cast<TF_ExemploFiltro &>(f).B_OK);
    });
    EXPECT_EQ(filtro->showModal(), ModalResult::Cancel);
    EXPECT_TRUE(filtro->OK);
    // The same window is shown again with OK still true from the first run, so this also proves
    // that Cancela sets it back to false.
    script.expect("F_ExemploFiltro", [](Form &f) {
        korva::userClick(static_cast<TF_ExemploFiltro &>(f).B_Cancela);
    });
    EXPECT_EQ(filtro->showModal(), ModalResult::Cancel);
    EXPECT_FALSE(filtro->OK);
}

TEST_F(BasesTest, NewerDialogStoresTheFocusedEditBeforeReturningOk)
{
    auto *filtro = cria<TF_ExemploFiltro5>(app.get());
    korva::test::ModalScript script;
    script.expect("F_ExemploFiltro5", [](Form &f) {
        auto &w = static_cast<TF_ExemploFiltro5 &>(f);
        w.setActiveControl(w.E_Nome);
        QTest::keyClicks(w.E_Nome, "Ana");
        // Typing alone does not store the text; nome stays empty while the edit has the focus.
        EXPECT_EQ(w.nome, "");
        korva::userClick(w.SpeedButton2);
    });
    EXPECT_EQ(filtro->showModal(), ModalResult::Ok);
    EXPECT_EQ(filtro->nome, "Ana");
    // No control is active once the dialog has closed: the OK button took the focus off E_Nome,
    // and the text was stored on the way.
    EXPECT_EQ(filtro->activeControl(), nullptr);

    script.expect("F_ExemploFiltro5", [](Form &f) {
        auto &w = static_cast<TF_ExemploFiltro5 &>(f);
        // Enter moves on, memos included.
        w.setActiveControl(w.M_Obs);
        tecla(w.M_Obs, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.Grade);
        korva::userClick(w.SpeedButton1);
    });
    EXPECT_EQ(filtro->showModal(), ModalResult::Cancel);
}

TEST_F(BasesTest, ConsultSearchStoresTheEditAndTitleClicksOrderTheQuery)
{
    auto *consulta = cria<TF_ExemploConsulta>(app.get());
    korva::test::ModalScript script;
    script.expect("F_ExemploConsulta", [](Form &f) {
        auto &w = static_cast<TF_ExemploConsulta &>(f);
        w.setActiveControl(w.E_Nome);
        QTest::keyClicks(w.E_Nome, "boi");
        korva::userClick(w.B_Localiza);
        // As in the OK dialog, the search button leaves no control active, so the text just typed
        // is stored before the search reads it.
        EXPECT_EQ(w.activeControl(), nullptr);
        korva::userClick(w.B_Sair);
    });
    consulta->showModal();
    EXPECT_EQ(consulta->pesquisado, "boi");

    korva::Query q;
    q.setDatabaseName("Data_Base");
    // The two rows are (2, 'x') and (1, 'y'), which sort in opposite ways by a and by b. The value
    // of a in the first row therefore tells which order is in force: 2 when sorted by b, 1 when
    // sorted by a.
    q.sql().setLines({"select * from (select 2 a, 'x' b union all select 1, 'y') t"});
    consulta->CliqueTitulo(q, "b");
    EXPECT_EQ(q.sql().lines(),
              QStringList({"select * from (select 2 a, 'x' b union all select 1, 'y') t",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
    // The test never opens q itself, so reading a field here also shows that CliqueTitulo left it
    // open.
    EXPECT_EQ(q.fieldByName("a")->asInteger(), 2);
    // A second title click replaces the ORDER BY line instead of adding another, and the two
    // marker comments are not repeated.
    consulta->CliqueTitulo(q, "a");
    EXPECT_EQ(q.sql().lines(),
              QStringList({"select * from (select 2 a, 'x' b union all select 1, 'y') t",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    EXPECT_TRUE(q.isActive());
    EXPECT_EQ(q.fieldByName("a")->asInteger(), 1);
}

// Every base window, opened in Spanish and in English, shows no Portuguese caption, hint, menu
// entry or column title that its catalogs translate; in Portuguese it does.
TEST_F(BasesTest, BaseWindowsSpeakSpanishAndEnglish)
{
    using Cria = std::function<Form *()>;
    // Each entry pairs a base class name, used in failure traces and for the exception below, with
    // a function that creates an example window. Nothing is created until the loop calls it.
    const std::pair<const char *, Cria> janelas[] = {
        {"TF_Single_Form", [&] { return cria<TF_ExemploAntigo>(app.get()); }},
        {"TF_Single_Form5", [&] { return cria<TF_ExemploSimples>(app.get()); }},
        {"TF_Consult_Form5", [&] { return cria<TF_ExemploConsulta>(app.get()); }},
        {"TFilter", [&] { return cria<TF_ExemploFiltro>(app.get()); }},
        {"TFilter5", [&] { return cria<TF_ExemploFiltro5>(app.get()); }},
        {"TF_DetailGrid5", [&] { return cria<TF_ExemploDetalhe>(app.get()); }},
        {"TF_EntryGrid5", [&] { return cria<TF_ExemploCadastro>(app.get()); }},
        {"TF_FiltroGlobal", [&] { return cria<TF_FiltroGlobal>(app.get()); }},
        {"TF_Erro", [&] { return cria<TF_Erro>(app.get()); }},
    };
    // The catalog paths carry no language; the code "es" or "en" is passed separately.
    const QStringList catalogos{QStringLiteral("src/framework/translations/korva_framework"),
                                QStringLiteral("src/platform/ui/translations/korva_platform_ui")};
    // Language 1 is Portuguese, 2 Spanish and 3 English. The guard puts Portuguese back however
    // the test ends, even by an exception.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (const auto &[nome, criaJanela] : janelas) {
        SCOPED_TRACE(nome);
        // The window is created while Portuguese is active, so both language changes below act on
        // a window that already exists.
        Form *janela = criaJanela();
        for (const auto &[idioma, codigo] : {std::pair{2, "es"}, std::pair{3, "en"}}) {
            SCOPED_TRACE(codigo);
            app->translations().setActiveLanguage(idioma); // re-translates the open window
            // The texts left in Portuguese are joined and compared with an empty string, so that a
            // failure prints the texts themselves and not just a count.
            EXPECT_EQ(korva::test::portugueseTexts(janela, catalogos, codigo).join('\n').toStdString(), "");
        }
        app->translations().setActiveLanguage(1);
        if (std::string(nome) != "TF_Single_Form") { // its design is in Spanish already
            // The counter-check: in Portuguese the search must find something. Without it, a
            // search that never finds any text would pass both checks above.
            EXPECT_FALSE(korva::test::portugueseTexts(janela, catalogos, "en").isEmpty());
        }
        // Each window is freed before the next one is created, so a language change does not have
        // to re-translate the earlier ones.
        janela->free();
    }
}
