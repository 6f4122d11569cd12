#pragma once

#include "platform/ui/form.h"

#include "ui_C_Global_Form5.h"

// The newer family's plain window: a white tool-bar strip with a separator strip under it at
// the top, and a client area for the derived window's design. Single border, centred.
class TF_Global_Form5 : public korva::Form, public Ui::TF_Global_Form5
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QObject *owner);

protected:
    virtual void B_SairClick(QObject *sender);

    // Adds a derived base's tool-bar buttons (the widgets of its design page, in order) behind
    // those already on ToolBar1; the page's menus and items become components of the form.
    template <typename Ui>
    void extendDesign(Ui &ui)
    {
        QWidget *page = new QWidget(Panel_ToolBar);
        ui.setupUi(page);
        page->setObjectName(QString());
        addRetranslation([&ui, page] { ui.retranslateUi(page); });
        moveToolBar(page);
        registerComponents();
    }

private:
    void moveToolBar(QWidget *page);
};
