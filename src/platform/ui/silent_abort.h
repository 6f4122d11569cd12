#pragma once

#include <exception>

namespace korva {

// The silent abort: leaves the current handler without any message. The exception guard of
// the application swallows it; every other exception reaches the exception handler.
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
