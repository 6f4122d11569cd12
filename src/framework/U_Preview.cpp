/*
 * Runs the preview window: Execute lays out a report, gives the pages to the viewer and shows the
 * window modally. The buttons, the page box and the zoom list act on the viewer, which answers
 * through two callbacks that refresh the page box and the status text. The report pointer kept by
 * Execute is used for printing, together with the layout already on screen.
 */
#include "U_Preview.h"
#include "catalogo_framework.h"

#include "platform/report/report_engine.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QScrollBar>

#include <cmath>

TF_Preview *F_Preview = nullptr;

TF_Preview::TF_Preview(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_Preview &>(*this));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);
    NumEdit1->setAlignment(Qt::AlignCenter);
    // The viewer is our own control: its events are set here, not in the design.
    ppViewer1->onPageChange = [this] { ppViewer1PageChange(); };
    ppViewer1->onStatusChange = [this] { ppViewer1StatusChange(); };
}

// The report is borrowed, and its pointer stays set after the window closes, so the caller must
// keep the report alive for as long as this window may still print it or return it from report().
void TF_Preview::Execute(korva::Report &report)
{
    report_ = &report;
    ppViewer1->setReportLayout(korva::ReportEngine::build(report));
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal();
}

void TF_Preview::FormShow(QObject *)
{
    Executed = false;
    const QSignalBlocker blocker(ZoomCombo); // selecting is not a change of the user's
    ZoomCombo->setCurrentIndex(0);
    // With the combo's signals blocked, ZoomComboChange does not run, so the zoom that belongs to
    // entry 0 is set by hand.
    ppViewer1->setZoomSetting(korva::ReportViewer::ZoomSetting::PageWidth);
}

void TF_Preview::B_SairClick(QObject *)
{
    close();
}

void TF_Preview::B_ImprimeClick(QObject *)
{
    // Before the first Execute there is no report and the click does nothing. Afterwards the
    // viewer's own layout is printed, without building it again.
    if (report_)
        korva::ReportEngine::printLayout(*report_, ppViewer1->reportLayout());
}

void TF_Preview::SpeedButton3Click(QObject *)
{
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click(QObject *)
{
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click(QObject *)
{
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click(QObject *)
{
    ppViewer1->lastPage();
}

void TF_Preview::NumEdit1Enter(QObject *)
{
    // The whole report is laid out when it is handed over, so every page can be reached.
    if (!Executed)
        Executed = true;
}

void TF_Preview::NumEdit1Exit(QObject *)
{
    // A fraction is cut off, not rounded: 3.7 goes to page 3.
    ppViewer1->gotoPage(int(std::trunc(NumEdit1->value())));
    ppViewer1PageChange(); // the box shows the page the viewer went to
}

void TF_Preview::NumEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    QScrollBar *v = ppViewer1->verticalScrollBar();
    QScrollBar *h = ppViewer1->horizontalScrollBar();
    // The mask drops other flags, such as the keypad one, so Ctrl+Home on the number pad still
    // counts, while Ctrl+Shift+Home does not.
    const bool soCtrl = (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                  | Qt::MetaModifier))
                        == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(sender);
        break;
    case Qt::Key_PageUp:
        // Within the page this moves up ten single steps, and the scroll bar stops at its minimum:
        // with a step of 20, 150 becomes 0, not -50. A further press at the top shows the previous
        // page from its bottom, so reading goes on upwards.
        if (v->value() > v->minimum()) {
            v->setValue(v->value() - 10 * v->singleStep());
        } else {
            ppViewer1->priorPage();
            v->setValue(v->maximum());
        }
        break;
    case Qt::Key_PageDown:
        // The mirror of PageUp: the next page opens at its top. When a page fits the window,
        // minimum and maximum are equal, so each press of either key turns the page.
        if (v->value() >= v->maximum()) {
            ppViewer1->nextPage();
            v->setValue(v->minimum());
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        break;
    case Qt::Key_Home:
        if (soCtrl)
            ppViewer1->firstPage();
        else
            v->setValue(v->minimum());
        break;
    case Qt::Key_End:
        if (soCtrl)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        break;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        break;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        break;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        break;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        break;
    default:
        break;
    }
}

void TF_Preview::ZoomComboChange(QObject *)
{
    using Z = korva::ReportViewer::ZoomSetting;
    switch (ZoomCombo->currentIndex()) {
    case 0:
        ppViewer1->setZoomSetting(Z::PageWidth);
        break;
    case 1:
        ppViewer1->setZoomSetting(Z::WholePage);
        break;
    case 2:
        ppViewer1->setZoomPercentage(100);
        break;
    // The remaining entries carry the percentage in their text: "150%" loses its sign and gives
    // 150.
    default: {
        QString texto = ZoomCombo->currentText();
        texto.remove(QLatin1Char('%'));
        ppViewer1->setZoomPercentage(texto.toInt());
        break;
    }
    }
    // The scrolling keys are handled in the page box, so the focus goes there once a zoom is
    // chosen.
    setActiveControl(NumEdit1);
}

void TF_Preview::Imprime1Click(QObject *)
{
    // The menu entry goes through the button, so both lead to the same handler.
    korva::click(B_Imprime);
}

void TF_Preview::Irparapgina1Click(QObject *)
{
    setActiveControl(NumEdit1);
}

void TF_Preview::Zoom1Click(QObject *)
{
    setActiveControl(ZoomCombo);
}

void TF_Preview::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}

void TF_Preview::ppViewer1PageChange()
{
    // The page is turned when the box is left or Enter is pressed, not when its value changes, so
    // this update does not call back into the viewer.
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange()
{
    L_Status->setText(ppViewer1->status());
}
