#pragma once

#include <QtGlobal>

namespace korva {

// A position in a data set. After the data set is reopened a bookmark designates the row at
// the same place of the result, when there still is one (bookmarkValid tells).
struct Bookmark {
    quint32 id = 0;
    bool valid = false;

    explicit operator bool() const { return valid; }
};

} // namespace korva
