/*
 * Binds a shared library at run time and calls its three exports through typed function pointers.
 * load() either leaves the library open with all three pointers set or throws with everything
 * reset. Each call tests its own pointer, so using it before load() or after unload() throws a
 * ModuleError and does not jump through null.
 */
#include "module_loader.h"

#include <dlfcn.h>

namespace korva::host {

namespace {

void *symbol(void *library, const char *name)
{
    // A symbol's address may itself be null, so success is judged by dlerror(); this call first
    // clears an older error.
    dlerror();
    void *address = dlsym(library, name);
    if (const char *error = dlerror())
        throw ModuleError(std::string("the module does not export ") + name + ": " + error);
    return address;
}

} // namespace

ModuleLoader::~ModuleLoader()
{
    unload();
}

void ModuleLoader::load(const QString &path)
{
    // Loading again replaces the earlier library, and a failed load leaves none.
    unload();
    // RTLD_LOCAL: the module's own symbols stay out of the host's way.
    library_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        throw ModuleError(std::string("cannot load the module: ") + dlerror());
    try {
        dbSync_ = reinterpret_cast<KorvaDBSyncFunction>(symbol(library_, KORVA_EXPORT_DBSYNC));
        exFOrdemCompra_ = reinterpret_cast<KorvaExFOrdemCompraFunction>(
            symbol(library_, KORVA_EXPORT_EX_F_ORDEMCOMPRA));
        libExit_ = reinterpret_cast<KorvaLibExitFunction>(symbol(library_, KORVA_EXPORT_LIBEXIT));
    } catch (...) {
        unload();
        throw;
    }
}

void ModuleLoader::dbSync(void *databaseHandle)
{
    if (!dbSync_)
        throw ModuleError("the module is not loaded");
    dbSync_(nullptr, databaseHandle, nullptr);
}

void ModuleLoader::exFOrdemCompra(bool modal)
{
    if (!exFOrdemCompra_)
        throw ModuleError("the module is not loaded");
    exFOrdemCompra_(nullptr, modal ? 1 : 0);
}

void ModuleLoader::libExit()
{
    if (!libExit_)
        throw ModuleError("the module is not loaded");
    libExit_();
}

void ModuleLoader::unload()
{
    // The pointers lead into the library's code, so they are cleared together with it.
    dbSync_ = nullptr;
    exFOrdemCompra_ = nullptr;
    libExit_ = nullptr;
    if (library_) {
        dlclose(library_);
        library_ = nullptr;
    }
}

} // namespace korva::host
