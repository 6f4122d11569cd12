// Control utilities: a window switched between editable and read-only, one editor switched,
// and a tool bar laid out by tags.
#include "funcoes_controles.h"

#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/form.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/tool_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A descendant of the single-line edit with a class of its own.
class EdicaoDerivada : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

// Gives each test a fresh application and an empty form. The application is made first because the
// form is created on it, and form_ must not be used once TearDown has released app_.
class Controls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_ = std::make_unique<korva::Application>();
        form_ = korva::createForm<korva::Form>(static_cast<QObject *>(app_.get()));
    }
    void TearDown() override { app_.reset(); }

    std::unique_ptr<korva::Application> app_;
    korva::Form *form_ = nullptr;
};

TEST_F(Controls, ToolBarButtonsArePlacedInTagOrder)
{
    auto *barra = new korva::ToolBar(form_);
    struct Botao {
        int tag, width;
        bool visible;
    };
    // Created out of tag order on purpose, with different widths so that each position identifies
    // its predecessors. Widths 50, 60 and 70 for tags 0, 1 and 2 put the next button, tag 3, at 50
    // + 60 + 70 = 180.
    const std::vector<Botao> botoes{{2, 70, true}, {0, 50, true}, {1, 60, true},
                                    {4, 40, false}, {3, 30, true}, {3, 33, true}, {-1, 10, true}};
    std::vector<korva::SpeedButton *> criados;
    for (const Botao &b : botoes) {
        auto *botao = new korva::SpeedButton(barra);
        korva::setTag(botao, b.tag);
        // The starting x of 500 lies beyond every expected position, so a button still there was
        // not placed. The y of 2 must survive, as the layout moves buttons horizontally.
        botao->setGeometry(500, 2, b.width, 40);
        botao->setVisible(b.visible);
        criados.push_back(botao);
    }
    OrdenaBotoesBarra(barra);
    EXPECT_EQ(criados[1]->x(), 0);    // tag 0
    EXPECT_EQ(criados[2]->x(), 50);   // tag 1
    EXPECT_EQ(criados[0]->x(), 110);  // tag 2
    EXPECT_EQ(criados[4]->x(), 180);  // tag 3, the first of the two
    EXPECT_EQ(criados[5]->x(), 500);  // second control with tag 3: not placed
    EXPECT_EQ(criados[3]->x(), 500);  // invisible: not placed, takes no room
    EXPECT_EQ(criados[6]->x(), 500);  // negative tag: not placed
    EXPECT_EQ(criados[0]->y(), 2);
}

TEST_F(Controls, DisabledEditorLeavesTheTabOrderButAMemoKeepsItsPlace)
{
    auto *primeiro = new QLineEdit(form_);
    auto *edicao = new QLineEdit(form_);
    auto *memo = new QPlainTextEdit(form_);
    form_->show();

    HabilitaEdicaoControle(edicao, false);
    HabilitaEdicaoControle(memo, false);
    EXPECT_TRUE(edicao->isReadOnly());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(edicao->isEnabled());   // disabling never touches enabled
    EXPECT_NE(edicao->palette().color(QPalette::Base), QColor(Qt::white));
    // The order of creation is primeiro, edicao, memo. With both editors read-only the search
    // skips edicao but still stops at the memo.
    EXPECT_EQ(form_->findNextControl(primeiro), memo);

    // The other function undoes what HabilitaEdicaoControle did: writing, the white background and
    // the place in the tab order all return.
    HabilitaEdicao(edicao, true);
    EXPECT_FALSE(edicao->isReadOnly());
    EXPECT_EQ(edicao->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(form_->findNextControl(primeiro), edicao);
}

TEST_F(Controls, OnlyTheExactEditorClassesAreSwitched)
{
    // Q_OBJECT gives this class a name of its own in Qt's meta-object system. It is still a
    // QLineEdit by inheritance, so a switch made with a cast instead of an exact class match would
    // fail this test.
    auto *derivada = new EdicaoDerivada(form_);
    auto *combo = new QComboBox(form_);
    auto *data = new QDateEdit(form_);
    HabilitaEdicaoControle(derivada, false);
    HabilitaEdicaoControle(combo, false);
    HabilitaEdicaoControle(data, false);
    EXPECT_FALSE(derivada->isReadOnly());
    EXPECT_EQ(derivada->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(korva::isReadOnly(combo));
    EXPECT_TRUE(data->isReadOnly());
}

TEST_F(Controls, FirstFormSwitchesEveryKindItKnowsDepthFirst)
{
    auto *painel = new QFrame(form_);
    auto *edicao = new QLineEdit(painel);
    auto *memo = new QPlainTextEdit(painel);
    auto *interno = new QFrame(painel);
    auto *botao = new QPushButton(interno);
    auto *marca = new QCheckBox(interno);
    auto *rotulo = new QLabel(form_);
    auto *combo = new QComboBox(form_);

    // Single-line edits become read-only and stay enabled, while the memo is disabled outright,
    // unlike with HabilitaEdicaoControle. The containers must stay enabled, because Qt disables
    // the children of a disabled widget and edicao would then no longer report enabled.
    HabilitaControles(form_, false);
    EXPECT_TRUE(edicao->isReadOnly());
    EXPECT_TRUE(edicao->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(marca->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(painel->isEnabled());

    HabilitaControles(form_, true);
    EXPECT_FALSE(edicao->isReadOnly());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(botao->isEnabled());
}

TEST_F(Controls, SecondFormDescendsOnlyIntoContainersWithMoreThanOneControl)
{
    // The two frames differ in the number of children. dois has two, so both are switched; um has
    // one, so edicaoB keeps its state. The check box sits directly on the form and is reached
    // without entering a frame.
    auto *dois = new QFrame(form_);
    auto *edicaoA = new QLineEdit(dois);
    auto *botaoA = new QPushButton(dois);
    auto *um = new QFrame(form_);
    auto *edicaoB = new QLineEdit(um);
    auto *marca = new QCheckBox(form_);

    HabilitaEdicaoControles(form_, false);
    EXPECT_TRUE(edicaoA->isReadOnly());
    EXPECT_FALSE(botaoA->isEnabled());
    EXPECT_FALSE(edicaoB->isReadOnly());   // its container has a single control
    EXPECT_FALSE(marca->isEnabled());
    EXPECT_TRUE(dois->isEnabled());
}

TEST_F(Controls, PageControlsAskForTheRoomOfThePageInView)
{
    auto *area = new QWidget(form_);
    auto *layout = new QVBoxLayout(area);
    auto *abas = new QTabWidget(area);
    layout->addWidget(abas);
    // Adds a page whose content asks for at least the given height. The frame is created without a
    // parent, since adding it to the layout makes the page its parent.
    auto pagina = [abas](int altura) {
        auto *p = new QWidget(abas);
        auto *l = new QVBoxLayout(p);
        auto *conteudo = new QFrame;
        conteudo->setMinimumHeight(altura);
        l->addWidget(conteudo);
        abas->addTab(p, QStringLiteral("p"));
        return p;
    };
    QWidget *baixa = pagina(100);
    QWidget *alta = pagina(900);
    abas->setCurrentWidget(baixa);
    // The layouts hear of a change of size policy through posted events.
    auto altura = [area] {
        QCoreApplication::processEvents();
        return area->minimumSizeHint().height();
    };
    // The low page is in view, yet the area asks for more than 900: by default a tab widget makes
    // room for its largest page.
    const int todas = altura();
    EXPECT_GT(todas, 900);
    // Called once. The later page changes are followed without another call, so the effect has to
    // outlast the page that was current here.
    MedeAbasPelaAtual(area);
    const int soBaixa = altura();
    EXPECT_LT(soBaixa, 900);
    EXPECT_GT(soBaixa, 100);
    // Another page in view: its room.
    abas->setCurrentWidget(alta);
    // With the tall page in view the height equals the first measurement, because that page set
    // the size then as well.
    EXPECT_EQ(altura(), todas);
    abas->setCurrentWidget(baixa);
    EXPECT_EQ(altura(), soBaixa);
}

} // namespace

#include "funcoes_controles_test.moc"
