#pragma once

#include "entry/korva_exports.h"

#include <QString>

#include <stdexcept>

namespace korva::host {

class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the module's shared library and calls its three exports the way the suite's host does.
// Exceptions raised inside an export pass through unchanged to the caller.
class ModuleLoader {
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader &) = delete;
    ModuleLoader &operator=(const ModuleLoader &) = delete;

    // Loads the library (its start-up runs now) and looks the exports up.
    void load(const QString &path);
    bool isLoaded() const { return library_ != nullptr; }

    void dbSync(void *databaseHandle);
    void exFOrdemCompra(bool modal);
    void libExit();
    // Unloads the library; what the module left to its unloading goes now.
    void unload();

private:
    void *library_ = nullptr;
    KorvaDBSyncFunction dbSync_ = nullptr;
    KorvaExFOrdemCompraFunction exFOrdemCompra_ = nullptr;
    KorvaLibExitFunction libExit_ = nullptr;
};

} // namespace korva::host
