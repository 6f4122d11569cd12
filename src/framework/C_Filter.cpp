/*
 * Sets up the dialog on TF_Base's frame, with key preview on and MemoQuebra as its Enter mode.
 */
#include "C_Filter.h"

TFilter::TFilter(QObject *owner) : TF_Base(owner)
{
    setupFrame(static_cast<Ui::TFilter &>(*this));
    setKeyPreview(true);
    setModoEnter(ModoEnter::MemoQuebra);
}

void TFilter::B_OKClick(QObject *)
{
    close();
}

void TFilter::B_CancelaClick(QObject *)
{
    close();
}
