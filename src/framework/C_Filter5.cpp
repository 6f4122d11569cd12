#include "C_Filter5.h"

#include "base_design.h"

#include "platform/ui/control_events.h"
#include "platform/ui/events.h"

TFilter5::TFilter5(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TFilter5 &>(*this));
    setKeyPreview(true);

    onKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
    korva::events(SpeedButton2).onClick = [this](QObject *sender) { SpeedButton2Click(sender); };
    korva::events(SpeedButton1).onClick = [this](QObject *sender) { SpeedButton1Click(sender); };
}

void TFilter5::SpeedButton2Click(QObject *)
{
    setActiveControl(nullptr);
    setModalResult(korva::ModalResult::Ok);
}

void TFilter5::SpeedButton1Click(QObject *)
{
    setActiveControl(nullptr);
    setModalResult(korva::ModalResult::Cancel);
}

void TFilter5::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::SemErro);
}
