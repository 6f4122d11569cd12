/*
 * Gives the base windows their frame, Enter handling and closing. The design has to be loaded
 * first, because setupSingle and moveToolBar look up PopupMenu3 and ToolBar1 by name; the mode
 * kept in modoEnter_ is what FormKeyPress passes to TrataEnter.
 */
#include "C_Base.h"

#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

void TF_Base::setFixedFrame()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
}

void TF_Base::setupSingle(const QString &name, Qt::WindowFlags extraFlags, ModoEnter modo)
{
    setObjectName(name);
    // Replaces the whole flag set, so the fixed-size hint from setFixedFrame is lost unless
    // extraFlags brings it back.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | extraFlags);
    setKeyPreview(true);
    setPopupMenu(findComponent<korva::PopupMenu>(QStringLiteral("PopupMenu3")));
    modoEnter_ = modo;
}

void TF_Base::moveToolBar(QWidget *page)
{
    MoveBotoesBarra(page, findComponent<QWidget>(QStringLiteral("ToolBar1")));
}

void TF_Base::FormCreate(QObject *)
{
    korva::Application::processMessages();
}

void TF_Base::FormShow(QObject *) {}

void TF_Base::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, modoEnter_);
}

void TF_Base::B_SairClick(QObject *)
{
    close();
}

void TF_Base::Sair1Click(QObject *)
{
    korva::click(findComponent(QStringLiteral("B_Sair")));
}
