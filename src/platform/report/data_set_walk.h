#pragma once

#include "platform/db/bookmark.h"
#include "platform/db/data_set.h"

namespace korva {

// Walks a data set for a report or an export without telling its controls (a grid does not
// follow every row), and puts the current row back afterwards.
class DataSetWalk
{
public:
    explicit DataSetWalk(DataSet &ds) : ds_(ds)
    {
        ds_.disableControls();
        if (ds_.recNo() > 0) {
            bookmark_ = ds_.bookmark();
            hadRow_ = true;
        }
    }
    ~DataSetWalk()
    {
        try {
            if (hadRow_ && ds_.bookmarkValid(bookmark_))
                ds_.gotoBookmark(bookmark_);
        } catch (...) {
            // The row may be gone; the data set stays where the walk left it.
        }
        ds_.enableControls();
    }
    DataSetWalk(const DataSetWalk &) = delete;
    DataSetWalk &operator=(const DataSetWalk &) = delete;

private:
    DataSet &ds_;
    Bookmark bookmark_;
    bool hadRow_ = false;
};

} // namespace korva
