#pragma once

#include <exception>

namespace korva {

// Thrown by a handler to refuse an action without any message: a before-handler of a data set
// that throws it leaves the data set in the state it had, and the application's exception
// handler shows nothing for it.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace korva
