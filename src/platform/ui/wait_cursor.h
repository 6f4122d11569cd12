#pragma once

#include <Qt>

namespace korva {

// Shows the hourglass (or another busy cursor) for the lifetime of the object, so the cursor is
// restored on every way out of a handler, exceptions included.
class WaitCursor
{
public:
    explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~WaitCursor();

    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // How many wait cursors are active right now (0 when the normal cursor shows).
    static int depth();
};

} // namespace korva
