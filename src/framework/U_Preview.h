#pragma once

#include "platform/ui/form.h"

#include "ui_U_Preview.h"

namespace korva {
class Report;
} // namespace korva

// The module's report preview: one page at a time with page navigation, a page box, a zoom
// list, scrolling keys in the page box and printing. A caller creates it, hands it a report
// through Execute (shown modally) and releases it afterwards, also on error.
class TF_Preview : public korva::Form, public Ui::TF_Preview
{
    Q_OBJECT

public:
    explicit TF_Preview(QObject *owner);

    // Prints the report into the viewer and shows the window modally until the user closes it.
    void Execute(korva::Report &report);
    korva::Report *report() const { return report_; }

    // The page box has been entered in this showing (every page reachable by number).
    bool Executed = false;

protected slots:
    // Named in the design (U_Preview.ui).
    virtual void FormShow(QObject *sender);
    void B_SairClick(QObject *sender);
    void B_ImprimeClick(QObject *sender);
    void SpeedButton1Click(QObject *sender) { B_ImprimeClick(sender); }
    void SpeedButton2Click(QObject *sender) { B_SairClick(sender); }
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void SpeedButton5Click(QObject *sender);
    void SpeedButton6Click(QObject *sender);
    void NumEdit1Enter(QObject *sender);
    void NumEdit1Exit(QObject *sender);
    void NumEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void ZoomComboChange(QObject *sender);
    void Imprime1Click(QObject *sender);
    void Irparapgina1Click(QObject *sender);
    void Zoom1Click(QObject *sender);
    void Sair1Click(QObject *sender);

private:
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    korva::Report *report_ = nullptr;
};

extern TF_Preview *F_Preview;
