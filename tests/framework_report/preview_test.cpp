// The report preview driven as its user drives it: the page box, its keys and the zoom list.
#include "relatorio_fixture.h"

#include "U_Preview.h"

#include "platform/ui/control_events.h"

#include <QScrollBar>
#include <QTest>

namespace {

// The steps of a test run inside the modal show of F_Preview, in a callback registered beforehand;
// the keys go to the page box, which has to pass them on to the viewer.
class PreviewTest : public RelatorioTest
{
protected:
    // Three pages of "Item n" rows.
    std::unique_ptr<korva::Report> relatorio()
    {
        // Three pages from 120 rows means 40 to 59 rows on a full page. Another row count or band
        // height can change the page numbers the tests rely on.
        korva::Query &q = consulta({"select 'Item ' || g as nome from generate_series(1, 120) g"});
        auto r = std::make_unique<korva::Report>();
        r->dataSet = &q;
        r->addBand(korva::BandKind::Detail, 6)->add<korva::ReportDBText>("Nome", "nome");
        return r;
    }

    void executa(const std::function<void(TF_Preview &)> &acoes)
    {
        auto r = relatorio();
        // Registered before Execute, which does not return until the window closes.
        script->expect("F_Preview", [&](korva::Form &f) {
            auto &p = static_cast<TF_Preview &>(f);
            QCoreApplication::processEvents(); // the maximised window is laid out
            p.setActiveControl(p.NumEdit1);
            acoes(p);
            // Also reached when an ASSERT in the steps fails: it returns from their lambda alone,
            // so the window still closes and Execute can return.
            p.close();
        });
        korva::createForm(F_Preview, app.get());
        F_Preview->Execute(*r);
        F_Preview->free();
        F_Preview = nullptr;
        // Exceptions raised in event handlers are recorded by the fixture and do not fail a test
        // by themselves.
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }

    static void tecla(TF_Preview &p, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(p.NumEdit1, key, mods);
    }
};

TEST_F(PreviewTest, PageUpOnTopOfThePageScrollsOrGoesBackAPage)
{
    executa([](TF_Preview &p) {
        QScrollBar *v = p.ppViewer1->verticalScrollBar();
        ASSERT_EQ(p.ppViewer1->pageCount(), 3);
        // With ten steps or less in the range, the Page Up checked below would stop at the top and
        // the subtraction would not hold.
        ASSERT_GT(v->maximum(), 10 * v->singleStep()); // page width: taller than the window
        EXPECT_TRUE(p.Executed);
        EXPECT_EQ(p.ZoomCombo->currentText(), "Largura da Página");

        // On top of page 1: stays on page 1, at its bottom.
        tecla(p, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(v->value(), v->maximum());
        // Not on top: ten increments up.
        tecla(p, Qt::Key_PageUp);
        // For example, a maximum of 900 and a step of 20 give 700.
        EXPECT_EQ(v->value(), v->maximum() - 10 * v->singleStep());
        // Page Down at the bottom goes to the next page's top.
        v->setValue(v->maximum());
        tecla(p, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 2);
        EXPECT_EQ(v->value(), v->minimum());
        // The box and the status text follow a page change made with the keys.
        EXPECT_EQ(p.NumEdit1->value(), 2);
        EXPECT_EQ(p.L_Status->text(), "Página 2 de 3");
        // On top of page 2, Page Up shows the bottom of page 1.
        tecla(p, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(v->value(), v->maximum());
        // Unlike Page Down, the arrow at the bottom does not turn the page. Up then moves one
        // step, not ten.
        tecla(p, Qt::Key_Down);
        EXPECT_EQ(v->value(), v->maximum());
        tecla(p, Qt::Key_Up);
        EXPECT_EQ(v->value(), v->maximum() - v->singleStep());
    });
}

TEST_F(PreviewTest, CtrlAloneJumpsPagesWithShiftTooItScrollsThePage)
{
    executa([](TF_Preview &p) {
        QScrollBar *v = p.ppViewer1->verticalScrollBar();
        // Shift keeps Ctrl+End inside page 1. Without Shift, the same keys below go to page 3.
        tecla(p, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(v->value(), v->maximum());
        tecla(p, Qt::Key_Home);
        EXPECT_EQ(v->value(), v->minimum());
        tecla(p, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        tecla(p, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 1);
    });
}

TEST_F(PreviewTest, ATypedPageAndEnterGoThereAndTheBoxShowsTheViewersPage)
{
    executa([](TF_Preview &p) {
        // The box already shows a page number, which would otherwise mix with the typed digit.
        p.NumEdit1->clear();
        QTest::keyClicks(p.NumEdit1, "3");
        tecla(p, Qt::Key_Return);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(p.NumEdit1->value(), 3);
        // Beyond the last page: the viewer stays within the report and the box says so.
        p.NumEdit1->clear();
        QTest::keyClicks(p.NumEdit1, "9");
        // The keypad's Enter, where the step above used the main Return key.
        tecla(p, Qt::Key_Enter);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(p.NumEdit1->value(), 3);
        // From page 3 this button leads to page 1, and SpeedButton5 then goes one page forward.
        korva::userClick(p.SpeedButton3);
        EXPECT_EQ(p.NumEdit1->value(), 1);
        korva::userClick(p.SpeedButton5);
        EXPECT_EQ(p.ppViewer1->absolutePageNo(), 2);
    });
}

TEST_F(PreviewTest, ZoomListSettings)
{
    executa([](TF_Preview &p) {
        using Z = korva::ReportViewer::ZoomSetting;
        // Entries are found by their text, so the test does not depend on their order in the list.
        p.ZoomCombo->setCurrentIndex(p.ZoomCombo->findText("Tamanho Normal"));
        const double normal = p.ppViewer1->zoomFactor();
        // Choosing a zoom leaves the page box active, so the page keys go on working.
        EXPECT_EQ(p.activeControl(), p.NumEdit1);
        p.ZoomCombo->setCurrentIndex(p.ZoomCombo->findText("100%"));
        EXPECT_DOUBLE_EQ(p.ppViewer1->zoomFactor(), normal);
        EXPECT_DOUBLE_EQ(normal, 1.0);
        p.ZoomCombo->setCurrentIndex(p.ZoomCombo->findText("50%"));
        EXPECT_DOUBLE_EQ(p.ppViewer1->zoomFactor(), 0.5);
        p.ZoomCombo->setCurrentIndex(p.ZoomCombo->findText("Página Inteira"));
        EXPECT_EQ(p.ppViewer1->zoomSetting(), Z::WholePage);
        EXPECT_EQ(p.ppViewer1->verticalScrollBar()->maximum(),
                  p.ppViewer1->verticalScrollBar()->minimum()); // the whole page shows
    });
}

// Does not use executa, because Esc itself has to end the modal show.
TEST_F(PreviewTest, MenuShortcutsMoveTheFocusAndEscCloses)
{
    auto r = relatorio();
    script->expect("F_Preview", [&](korva::Form &f) {
        auto &p = static_cast<TF_Preview &>(f);
        QCoreApplication::processEvents();
        p.setActiveControl(p.NumEdit1);
        // Ctrl+Z is normally undo in a text box; here the menu's shortcut has to win.
        QTest::keyClick(p.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p.activeControl(), p.ZoomCombo);
        QTest::keyClick(p.ZoomCombo, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(p.activeControl(), p.NumEdit1);
        QTest::keyClick(p.NumEdit1, Qt::Key_Escape);
        // The callback still runs inside the modal show, so a modal result already set counts as
        // closing.
        EXPECT_FALSE(p.inModalShow() && p.modalResult() == korva::ModalResult::None);
    });
    korva::createForm(F_Preview, app.get());
    F_Preview->Execute(*r);
    // Esc hides the window without releasing it; the test does that.
    EXPECT_FALSE(F_Preview->isVisible());
    F_Preview->free();
    F_Preview = nullptr;
    // Without this, a preview that never opened would pass with none of the checks above having
    // run.
    EXPECT_EQ(script->pendingCount(), 0);
}

TEST_F(PreviewTest, PrintingAskedFromThePreview)
{
    executa([this](TF_Preview &p) {
        dialogs->expectPrinter(true);
        QTest::keyClick(p.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        // The fixture sends printer output to this file, so its presence shows that the job ran.
        EXPECT_TRUE(QFile::exists(impressora));
    });
}

} // namespace
