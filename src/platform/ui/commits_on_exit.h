#pragma once

namespace korva {

// A control that holds typed text until the focus leaves it (a data-aware edit writes it into
// its field then). The form calls commitOnExit before the control's exit handler; an exception
// keeps the exit handler from running.
class CommitsOnExit
{
public:
    virtual ~CommitsOnExit() = default;
    virtual void commitOnExit() = 0;
};

} // namespace korva
