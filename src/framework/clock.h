#pragma once

#include <QDateTime>

#include <functional>

namespace korva {

// The workstation's clock. Everything in the module that needs the local date and time reads it
// here, so tests can put the workstation anywhere in time; the server's clock is the database's.
class Clock
{
public:
    using Source = std::function<QDateTime()>;

    static QDateTime now();
    // Replaces the clock (an empty source restores the real one).
    static void setSource(Source source);
};

} // namespace korva
