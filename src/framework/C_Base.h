#pragma once

#include "base_design.h"
#include "catalogo_framework.h"

#include "platform/ui/form.h"

// What the base windows of both families share (TF_Global_Form and TF_Global_Form5 with their
// single and consult windows, TFilter and TFilter5): the frame, the tool-bar extension and the
// handlers their designs name. Each base keeps only its real differences: its design, its Enter
// mode, its window flags and its own buttons' handlers.
class TF_Base : public korva::Form
{
    Q_OBJECT

protected:
    explicit TF_Base(QObject *owner) : korva::Form(owner) { RegistraCatalogoFramework(); }

    // The fixed single-border frame, centred on the screen.
    template <typename Ui>
    void setupFrame(Ui &ui)
    {
        setupDesign(ui);
        setFixedFrame();
    }
    // Adds a derived base's tool-bar buttons (the widgets of its design page, in order) behind
    // those already on ToolBar1; the page's menus and items become components of the form and
    // the form's events the page names are bound with the form's own.
    template <typename Ui>
    void extendDesign(Ui &ui)
    {
        QWidget *page = new QWidget(findComponent<QWidget>(QStringLiteral("Panel_ToolBar")));
        ui.setupUi(page);
        page->setObjectName(QString());
        addRetranslation([&ui, page] { ui.retranslateUi(page); });
        registerDesignPage(page);
        moveToolBar(page);
        registerComponents();
    }
    // The single windows' frame: key preview, the design's popup menu, Enter by mode.
    void setupSingle(const QString &name, Qt::WindowFlags extraFlags, ModoEnter modo);
    void setModoEnter(ModoEnter modo) { modoEnter_ = modo; }

protected slots:
    // The windows underneath repaint before this one is built.
    virtual void FormCreate(QObject *sender);
    virtual void FormShow(QObject *sender);
    // Enter moves on by the window's mode.
    virtual void FormKeyPress(QObject *sender, QChar &key);
    virtual void B_SairClick(QObject *sender);
    // The Esc item of the popup menu clicks Sair.
    virtual void Sair1Click(QObject *sender);

private:
    void setFixedFrame();
    void moveToolBar(QWidget *page);

    ModoEnter modoEnter_ = ModoEnter::MemoQuebra;
};
