// Keys: popup menu shortcuts without the menu shown, the control's own menu first, key preview.
#include "form_fixture.h"

#include "tf_exemplo.h"

#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QTableWidget>
#include <QTest>

using namespace korva;

namespace {

// The example window with a form-wide OK on Enter, as the search dialogs have.
TF_Exemplo *exampleWithOkOnEnter(Application *app)
{
    TF_Exemplo *form = createForm(F_Exemplo, app);
    auto *ok = new QAction("OK", form);
    ok->setObjectName("OK1");
    ok->setShortcut(QKeySequence(Qt::Key_Return));
    form->PopupMenu1->addAction(ok);
    events(ok).onClick = [form](QObject *) { click(form->B_OK); };
    return form;
}

} // namespace

TEST_F(UiTest, PopupShortcutsFireWithoutTheMenuShown)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    test::ModalScript script;
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        w.setActiveControl(w.E_Nome);
        QTest::keyClick(w.E_Nome, Qt::Key_Escape); // Sair1 clicks B_Sair
        EXPECT_FALSE(w.PopupMenu1->isVisible());
    });
    EXPECT_EQ(form->showModal(), ModalResult::Cancel);

    // Ctrl+S clicks OK through Grava1; a disabled item's key does nothing.
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        w.E_Nome->setText("Ana");
        w.setActiveControl(w.E_Nome);
        w.Grava1->setEnabled(false);
        QTest::keyClick(w.E_Nome, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(w.modalResult(), ModalResult::None);
        w.Grava1->setEnabled(true);
        QTest::keyClick(w.E_Nome, Qt::Key_S, Qt::ControlModifier);
    });
    EXPECT_EQ(form->showModal(), ModalResult::Ok);
    EXPECT_EQ(form->E_Nome->value, "Ana");
}

// Esc in a grid cell being edited (a drop-down cell too) drops the edit and leaves the window
// open; the next Esc, on the grid itself, is the window's "Sair".
TEST_F(UiTest, EscInACellEditorDropsTheEditNotTheWindow)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    test::ModalScript script;
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        auto *grade = new QTableWidget(1, 2, &w);
        w.layout()->addWidget(grade);
        grade->show();
        auto *texto = new QTableWidgetItem;
        texto->setData(Qt::EditRole, QStringLiteral("Boi"));
        auto *lista = new QTableWidgetItem;
        lista->setData(Qt::EditRole, true); // edited through a drop-down list
        grade->setItem(0, 0, texto);
        grade->setItem(0, 1, lista);
        for (int coluna : {0, 1}) {
            SCOPED_TRACE(coluna);
            grade->setFocus();
            grade->setCurrentCell(0, coluna);
            grade->editItem(grade->item(0, coluna));
            QWidget *editor = grade->indexWidget(grade->model()->index(0, coluna));
            ASSERT_NE(editor, nullptr);
            editor->setFocus();
            if (auto *combo = qobject_cast<QComboBox *>(editor)) {
                // The list open: Esc closes it and the cell stays in edit.
                combo->showPopup();
                ASSERT_TRUE(combo->view()->isVisible());
                QTest::keyClick(combo->view(), Qt::Key_Escape);
                EXPECT_FALSE(combo->view()->isVisible());
                EXPECT_EQ(w.modalResult(), ModalResult::None);
                EXPECT_EQ(grade->indexWidget(grade->model()->index(0, coluna)), editor);
            } else {
                EXPECT_EQ(coluna, 0);
            }
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_EQ(w.modalResult(), ModalResult::None);
            EXPECT_EQ(grade->indexWidget(grade->model()->index(0, coluna)), nullptr); // edit dropped
        }
        EXPECT_EQ(texto->text(), "Boi");
        QTest::keyClick(grade, Qt::Key_Escape); // Sair1 clicks B_Sair
    });
    EXPECT_EQ(form->showModal(), ModalResult::Cancel);
}

TEST_F(UiTest, AControlsOwnPopupShortcutWinsOverTheFormsForTheSameKey)
{
    TF_Exemplo *form = exampleWithOkOnEnter(app.get());
    test::ModalScript script;
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        w.setActiveControl(w.E_Busca);
        QTest::keyClicks(w.E_Busca, "boi");
        QTest::keyClick(w.E_Busca, Qt::Key_Return); // the search edit's own Enter searches
        EXPECT_EQ(w.buscas, 1);
        EXPECT_EQ(w.L_Resultado->text(), "Pesquisado: boi");
        EXPECT_EQ(w.modalResult(), ModalResult::None);
        w.E_Nome->setText("Joana");
        w.setActiveControl(w.E_Nome);
        QTest::keyClick(w.E_Nome, Qt::Key_Enter); // keypad Enter: the form's OK
    });
    EXPECT_EQ(form->showModal(), ModalResult::Ok);
    EXPECT_EQ(form->buscas, 1);
}

TEST_F(UiTest, KeyPreviewLetsTheFormSeeKeysFirst)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    form->show();

    // Enter moves to the next field; a memo keeps its line break.
    form->setActiveControl(form->E_Nome);
    QTest::keyClick(form->E_Nome, Qt::Key_Return);
    EXPECT_EQ(form->activeControl(), form->E_Busca);
    form->setActiveControl(form->M_Obs);
    QTest::keyClicks(form->M_Obs, "a");
    QTest::keyClick(form->M_Obs, Qt::Key_Return);
    QTest::keyClicks(form->M_Obs, "b");
    EXPECT_EQ(form->M_Obs->toPlainText(), "a\nb");
    EXPECT_EQ(form->activeControl(), form->M_Obs);

    // Key down: the form first, then the control; a key set to 0 goes no further.
    QStringList log;
    form->onKeyDown = [&](QObject *sender, int &key, Qt::KeyboardModifiers) {
        log << QString("form:%1").arg(sender == form);
        if (key == Qt::Key_F3)
            key = 0;
    };
    events(form->E_Busca).onKeyDown = [&](QObject *sender, int &, Qt::KeyboardModifiers) {
        log << QString("control:%1").arg(sender == form->E_Busca);
    };
    form->setActiveControl(form->E_Busca);
    QTest::keyClick(form->E_Busca, Qt::Key_F2);
    QTest::keyClick(form->E_Busca, Qt::Key_F3);
    EXPECT_EQ(log, QStringList({"form:1", "control:1", "form:1"}));

    // Key press: a handler may swallow a character or replace it.
    events(form->E_Busca).onKeyPress = [](QObject *, QChar &key) {
        if (key == QLatin1Char('x'))
            key = QChar();
        else
            key = key.toUpper();
    };
    QTest::keyClicks(form->E_Busca, "axb");
    EXPECT_EQ(form->E_Busca->text(), "AB");

    // Without key preview the form's handlers stay out of it.
    form->setKeyPreview(false);
    form->setActiveControl(form->E_Nome);
    QTest::keyClick(form->E_Nome, Qt::Key_Return);
    EXPECT_EQ(form->activeControl(), form->E_Nome);
}

TEST_F(UiTest, AnErrorInAKeyHandlerGoesToTheHandlerAndEatsTheKey)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    form->show();
    form->setActiveControl(form->E_Busca);
    events(form->E_Busca).onKeyPress = [](QObject *, QChar &key) {
        if (key == QLatin1Char('!'))
            throw std::runtime_error("Caractere inválido");
    };
    scripted->expectMessage(MessageKind::Error, "Caractere inválido", ModalResult::Ok);
    QTest::keyClicks(form->E_Busca, "a!b");
    EXPECT_EQ(form->E_Busca->text(), "ab");
}
