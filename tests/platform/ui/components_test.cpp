// Components of a form: class names, lookup, common properties and focus.
#include "form_fixture.h"

#include "tf_exemplo.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QGroupBox>
#include <QTableView>

using namespace korva;

namespace {

// A data grid as the data-aware controls will declare it.
class DBGrid : public QTableView
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBGrid")

public:
    using QTableView::QTableView;
};

// Descendants are other classes: the record window's locks must not touch them.
class ImageButton : public SpeedButton
{
    Q_OBJECT

public:
    using SpeedButton::SpeedButton;
};

class PanelGrid : public DBGrid
{
    Q_OBJECT

public:
    using DBGrid::DBGrid;
};

QStringList names(const QList<QObject *> &objects)
{
    QStringList result;
    for (const QObject *o : objects)
        result << o->objectName();
    return result;
}

} // namespace

// The lookup keeps an index of names: what is renamed, deleted, made later or moved into an owned
// form after a lookup is seen as it is now.
TEST_F(UiTest, ComponentLookupFollowsRenamesDeletionsAndNewComponents)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    ASSERT_EQ(form->findComponent("B_Sair"), form->B_Sair);
    ASSERT_EQ(form->findComponent("B_Novo"), nullptr);

    auto *made = new SpeedButton(form->Panel_ToolBar);
    made->setObjectName("B_Novo");
    EXPECT_EQ(form->findComponent("b_novo"), made);

    made->setObjectName("B_Renomeado");
    EXPECT_EQ(form->findComponent("B_Novo"), nullptr);
    EXPECT_EQ(form->findComponent("B_RENOMEADO"), made);

    delete made;
    EXPECT_EQ(form->findComponent("B_Renomeado"), nullptr);

    Form *owned = createForm<Form>(form);
    owned->setObjectName("F_Dono");
    auto *moved = new SpeedButton(form->Panel_ToolBar);
    moved->setObjectName("B_Movido");
    EXPECT_EQ(form->findComponent("B_Movido"), moved);
    moved->setParent(owned); // now the owned form's, not its owner's
    EXPECT_EQ(form->findComponent("B_Movido"), nullptr);
    EXPECT_EQ(form->findComponent("F_Dono"), owned);
    owned->free();
}

TEST_F(UiTest, ComponentsReportTheirExactClassName)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    DBGrid grid;
    PanelGrid panelGrid;
    ImageButton image;
    QGroupBox group;
    const struct
    {
        const QObject *component;
        const char *className;
    } cases[] = {
        {form->B_OK, "TSpeedButton"},   {&image, "ImageButton"},
        {&grid, "TDBGrid"},             {&panelGrid, "PanelGrid"},
        {form->Sair1, "TMenuItem"},     {form->PopupMenu1, "TPopupMenu"},
        {form->Panel_ToolBar, "TToolBar"}, {form->E_Busca, "TEdit"},
        {form->M_Obs, "TMemo"},         {form->L_Nome, "TLabel"},
        {&group, "TGroupBox"},          {form->E_Nome, "PendingEdit"},
        {form, "TF_Exemplo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(componentClassName(c.component), c.className);
}

TEST_F(UiTest, ComponentsAreFoundByNameAndExactClassInCreationOrder)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    auto *extra = new ImageButton(form->Panel_ToolBar);
    extra->setObjectName("B_Imagem");
    auto *later = new SpeedButton(form->Panel_ToolBar);
    later->setObjectName("B_Extra");

    EXPECT_EQ(form->findComponent("b_sair"), form->B_Sair); // any case
    EXPECT_EQ(form->findComponent<QLineEdit>("E_Busca"), form->E_Busca);
    EXPECT_EQ(form->findComponent("Inexistente"), nullptr);
    EXPECT_EQ(form->objectName(), "F_Exemplo");

    QStringList all = names(form->components());
    // The base's frame first, then the derived window's controls, then those made at run time.
    EXPECT_LT(all.indexOf("B_Sair"), all.indexOf("E_Nome"));
    EXPECT_LT(all.indexOf("Sair1"), all.indexOf("Localizar1"));
    EXPECT_LT(all.indexOf("M_Obs"), all.indexOf("B_Imagem"));
    EXPECT_FALSE(all.contains("layoutExemplo"));
    EXPECT_EQ(all.removeDuplicates(), 0);

    EXPECT_EQ(names(form->componentsOfClass("TSpeedButton")),
              QStringList({"B_OK", "B_Sair", "B_Extra"}));
    EXPECT_EQ(names(form->componentsOfClass("TMenuItem")),
              QStringList({"Grava1", "Sair1", "Localizar1"}));
    EXPECT_TRUE(form->componentsOfClass("TDBGrid").isEmpty());
}

TEST_F(UiTest, CommonPropertiesOfComponents)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    setTag(form->B_OK, 7);
    EXPECT_EQ(tag(form->B_OK), 7);
    EXPECT_EQ(tag(form->B_Sair), 0);

    // Own flags: a control in a disabled or hidden panel keeps its own.
    form->Panel_Client->setEnabled(false);
    form->Panel_Client->hide();
    EXPECT_TRUE(isEnabled(form->E_Nome));
    EXPECT_TRUE(isVisible(form->E_Nome));
    EXPECT_FALSE(canFocus(form->E_Nome));
    form->Panel_Client->setEnabled(true);
    form->Panel_Client->show();
    setEnabled(form->Sair1, false);
    setVisible(form->B_OK, false);
    EXPECT_FALSE(isEnabled(form->Sair1));
    EXPECT_FALSE(isVisible(form->B_OK));

    setReadOnly(form->E_Busca, true);
    EXPECT_TRUE(form->E_Busca->isReadOnly());
    DBGrid grid;
    setReadOnly(&grid, true);
    EXPECT_TRUE(isReadOnly(&grid));

    EXPECT_EQ(hint(form->B_Sair), "Fechar a janela");
    setHint(form->B_Sair, "Sai");
    EXPECT_EQ(form->B_Sair->toolTip(), "Sai");
    EXPECT_EQ(caption(form->B_Sair), "&Sair");
    EXPECT_EQ(caption(form->Sair1), "&Sair");
    EXPECT_EQ(caption(form->L_Nome), "Nome:");
    EXPECT_EQ(caption(form), "Exemplo");
    setCaption(form->B_OK, QString());
    EXPECT_TRUE(form->B_OK->text().isEmpty());
}

TEST_F(UiTest, FocusMovesInTabOrderOverControlsThatCanTakeIt)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    form->show();
    EXPECT_FALSE(canFocus(form->B_OK)); // speed buttons never take the focus
    EXPECT_TRUE(canFocus(form->E_Nome));

    form->setActiveControl(form->E_Nome);
    EXPECT_EQ(form->activeControl(), form->E_Nome);
    form->selectNext(form->E_Nome);
    EXPECT_EQ(form->activeControl(), form->E_Busca);
    form->E_Busca->setEnabled(false);
    form->selectNext(form->E_Nome);
    EXPECT_EQ(form->activeControl(), form->M_Obs); // the disabled one is skipped
    form->selectNext(form->M_Obs);
    EXPECT_EQ(form->activeControl(), form->E_Nome); // wraps around
    form->selectNext(form->E_Nome, false);
    EXPECT_EQ(form->activeControl(), form->M_Obs);

    EXPECT_THROW(form->setActiveControl(form->E_Busca), std::runtime_error);
    EXPECT_THROW(setFocus(form->E_Busca), std::runtime_error);
    EXPECT_EQ(form->activeControl(), form->M_Obs);
    setFocus(form->E_Nome);
    EXPECT_EQ(form->activeControl(), form->E_Nome);
}

TEST_F(UiTest, ClearingTheActiveControlWritesItsTextAndRunsItsExitHandler)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    QStringList log;
    events(form->E_Nome).onEnter = [&](QObject *) { log << "enter"; };
    events(form->E_Nome).onExit = [&](QObject *s) {
        log << "exit:" + static_cast<PendingEdit *>(s)->value;
    };
    form->setActiveControl(form->E_Nome);
    form->E_Nome->setText("Maria");
    EXPECT_TRUE(form->E_Nome->value.isEmpty()); // still pending
    form->setActiveControl(nullptr);
    EXPECT_EQ(form->E_Nome->value, "Maria");
    EXPECT_EQ(form->activeControl(), nullptr);
    EXPECT_EQ(log, QStringList({"enter", "exit:Maria"}));
    form->setActiveControl(nullptr); // nothing active: nothing runs
    EXPECT_EQ(form->E_Nome->commits, 1);

    // A refused text: the error goes to the handler and the exit handler does not run.
    log.clear();
    form->E_Nome->validate = [](const QString &text) {
        if (text.size() < 3)
            throw std::runtime_error("Nome muito curto");
    };
    scripted->expectMessage(MessageKind::Error, "Nome muito curto", ModalResult::Ok);
    form->setActiveControl(form->E_Nome);
    form->E_Nome->setText("Al");
    form->setActiveControl(form->M_Obs);
    EXPECT_EQ(log, QStringList{"enter"});
    EXPECT_EQ(form->E_Nome->value, "Maria");
}

TEST(SpeedButtonLook, ADisabledButtonDoesNotKeepTheNavyCaption)
{
    SpeedButton b;
    const QColor navy(0, 0, 128);
    EXPECT_EQ(b.palette().color(QPalette::Active, QPalette::ButtonText), navy);
    EXPECT_EQ(b.palette().color(QPalette::Inactive, QPalette::ButtonText), navy);
    EXPECT_NE(b.palette().color(QPalette::Disabled, QPalette::ButtonText), navy);
}

#include "components_test.moc"

// A speed button's caption is navy while enabled; disabled, it takes the style's disabled colour,
// so a button that would do nothing ("Altera Preços do Lote" on a settled lot) shows as disabled.
TEST_F(UiTest, ADisabledSpeedButtonIsNotDrawnInTheEnabledNavy)
{
    SpeedButton botao;
    const QColor navy(0, 0, 128);
    EXPECT_EQ(botao.palette().color(QPalette::Active, QPalette::ButtonText), navy);
    EXPECT_EQ(botao.palette().color(QPalette::Inactive, QPalette::ButtonText), navy);
    EXPECT_NE(botao.palette().color(QPalette::Disabled, QPalette::ButtonText), navy);
}
