/*
 * Builds the dialog from its design and ends a modal show through the modal result instead of
 * close().
 */
#include "C_Filter5.h"

#include "platform/ui/events.h"

TFilter5::TFilter5(QObject *owner) : TF_Base(owner)
{
    setupDesign(static_cast<Ui::TFilter5 &>(*this));
    setKeyPreview(true);
    setModoEnter(ModoEnter::SemErro);
}

void TFilter5::SpeedButton2Click(QObject *)
{
    // Must come before the result is set, so that the focused edit gives up its value while the
    // dialog is still open.
    setActiveControl(nullptr);
    setModalResult(korva::ModalResult::Ok);
}

void TFilter5::SpeedButton1Click(QObject *)
{
    setActiveControl(nullptr);
    setModalResult(korva::ModalResult::Cancel);
}
