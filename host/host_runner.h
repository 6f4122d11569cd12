#pragma once

#include "host_options.h"

#include <QString>

#include <functional>

namespace korva::host {

// What the host tells its user; the program shows it on stderr and in a message box, tests
// collect it.
using Reporter = std::function<void(const QString &message)>;
// Asks for the password when the server wants one and none was given; empty: give up.
using PasswordPrompt = std::function<QString(const HostOptions &options)>;

// One run of the host: connect, prepare the session, hand the parameters over, load the
// module, DBSync, Ex_F_OrdemCompra, wait while the register is open (modeless), LibExit,
// unload. Returns the process exit code: 0 when the register was opened and closed, 1 when
// something failed (reported through the reporter).
int runHost(const HostOptions &options, const Reporter &report,
            const PasswordPrompt &askPassword = {});

// Runs an event loop until no top-level window of the process is visible any more. Closing a
// window (also the last one) never ends the application's own event loop.
void waitWhileWindowsAreOpen();

} // namespace korva::host
