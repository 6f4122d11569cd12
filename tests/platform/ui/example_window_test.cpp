// The pattern every window follows: a base window's frame from its design, a derived window's
// controls added to it from another design, handlers of the same name calling the base's.
#include "form_fixture.h"

#include "tf_exemplo.h"

#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widget_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace korva;

TEST_F(UiTest, DerivedWindowAddsItsControlsToTheBaseFrame)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    // The frame comes from the base design, the fields from the derived one, inside the base's
    // client area.
    EXPECT_EQ(form->B_Sair->parentWidget(), form->Panel_ToolBar);
    EXPECT_TRUE(form->Panel_Client->isAncestorOf(form->E_Nome));
    EXPECT_EQ(form->popupMenu(), form->PopupMenu1);
    EXPECT_EQ(korva::popupMenu(form->E_Busca), form->PopupMenu2);
    EXPECT_TRUE(form->keyPreview());

    // The derived OK checks the name first; refused, the window stays open on the name.
    test::ModalScript script;
    scripted->expectMessage(MessageKind::Warning, "Informe o nome.", ModalResult::Ok);
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        userClick(w.B_OK);
        EXPECT_EQ(w.modalResult(), ModalResult::None);
        EXPECT_EQ(w.activeControl(), w.E_Nome);
        w.E_Nome->setText("Carlos");
        QTest::keyClick(w.E_Nome, Qt::Key_Return); // Enter: on to the next field
        EXPECT_EQ(w.activeControl(), w.E_Busca);
        userClick(w.B_OK); // the base's OK: the modal result
    });
    EXPECT_EQ(form->showModal(), ModalResult::Ok);
    EXPECT_EQ(form->E_Nome->value, "Carlos");
    EXPECT_EQ(scripted->shown().constFirst().caption, "Aviso");
}

namespace {

// A window that creates a window of its own while it is being built.
class TF_ComFilha : public TF_Exemplo
{
public:
    explicit TF_ComFilha(QObject *owner) : TF_Exemplo(owner) { createForm(filha, this); }
    TF_Exemplo *filha = nullptr;
};

} // namespace

// Each design's handlers are bound to the form that holds them: the owner's creation leaves a
// form it owns alone, and the menu items of both still run their own window's handler.
TEST_F(UiTest, DesignHandlersAreBoundToTheirOwnFormOnly)
{
    TF_ComFilha *dona = nullptr;
    ASSERT_NO_THROW(createForm(dona, app.get()));
    click(dona->filha->Localizar1);
    EXPECT_EQ(dona->filha->buscas, 1);
    EXPECT_EQ(dona->buscas, 0);
    click(dona->Localizar1);
    EXPECT_EQ(dona->buscas, 1);
    dona->free();
}

TEST_F(UiTest, ModalShowWaitsInItsOwnLoopWithoutAHook)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    int seenInLoop = 0;
    // Posted before the show: runs inside the modal loop, as the user's click would.
    QMetaObject::invokeMethod(
        form,
        [&] {
            seenInLoop = form->inModalShow() && form->isVisible() ? 1 : -1;
            form->setCaption("no laço");
            userClick(form->B_Sair);
        },
        Qt::QueuedConnection);
    EXPECT_EQ(form->showModal(), ModalResult::Cancel);
    EXPECT_EQ(seenInLoop, 1);
}

TEST_F(UiTest, RealMessageBoxShowsTheRequestAndReturnsThePressedButton)
{
    WidgetDialogs real;
    app->setDialogs(&real);
    app->translations().setActiveLanguage(2);
    QString title;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == "&No")
                b->click();
        }
    });
    const int answer = dialogs().message(MessageKind::Confirmation, "¿Grabar?",
                                         MessageButtons::YesNoCancel);
    EXPECT_EQ(answer, ModalResult::No);
    EXPECT_EQ(title, "Confirmar");
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&No", "&Sí", "Cancelar"}));
    app->setDialogs(scripted.get());
}
