#include "C_Filter.h"

#include "base_design.h"

#include "platform/ui/control_events.h"

TFilter::TFilter(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TFilter &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);

    onKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
    korva::events(B_OK).onClick = [this](QObject *sender) { B_OKClick(sender); };
    korva::events(B_Cancela).onClick = [this](QObject *sender) { B_CancelaClick(sender); };
}

void TFilter::B_OKClick(QObject *)
{
    close();
}

void TFilter::B_CancelaClick(QObject *)
{
    close();
}

void TFilter::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoQuebra);
}
