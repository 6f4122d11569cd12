#pragma once

#include <exception>

namespace korva {

// The silent abort: a handler throws it to refuse an action without any message. A before-handler
// of a data set that throws it leaves the data set in the state it had; the application's
// exception guard swallows it, while every other exception reaches the exception handler.
// Shared by the data-set and form layers, so both catch the very same type.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abortSilently()
{
    throw SilentAbort();
}

} // namespace korva
