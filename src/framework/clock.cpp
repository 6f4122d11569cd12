/*
 * Answers the current time from one process-wide source, or from the system clock while that is
 * empty.
 */
#include "clock.h"

namespace korva {

namespace {

Clock::Source &source()
{
    static Clock::Source s;
    return s;
}

} // namespace

QDateTime Clock::now()
{
    const Source &s = source();
    return s ? s() : QDateTime::currentDateTime();
}

void Clock::setSource(Source newSource)
{
    source() = std::move(newSource);
}

} // namespace korva
