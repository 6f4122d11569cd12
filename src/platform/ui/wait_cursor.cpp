/*
 * Counts the live wait cursors beside Qt's own stack of override cursors, one push and one pop per
 * object.
 */
#include "wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace korva {

namespace {
int activeCursors = 0;
}

WaitCursor::WaitCursor(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(QCursor(shape));
    ++activeCursors;
}

WaitCursor::~WaitCursor()
{
    --activeCursors;
    QApplication::restoreOverrideCursor();
}

int WaitCursor::depth()
{
    return activeCursors;
}

} // namespace korva
