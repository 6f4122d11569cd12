#pragma once

// The calling interface between the suite's host program and this module. The host loads the
// module's shared library, looks these three names up and calls them on its GUI thread, in
// this order: DBSync (once, or again after its connection changed), Ex_F_OrdemCompra (any
// number of times), LibExit (last, before unloading). Host and module are built with the same
// C++ toolchain: an exception raised inside an export reaches the host as a C++ exception.

#ifdef __cplusplus
extern "C" {
#endif

// Hands the host's open database connection (a libpq PGconn*) to the module. The first and
// third arguments are accepted for the host's sake and not used.
typedef void (*KorvaDBSyncFunction)(void *application, void *databaseHandle, void *session);

// Opens the cattle purchase-order register; modal != 0 shows it modally and returns when it
// closes, otherwise it returns at once. The first argument is not used.
typedef void (*KorvaExFOrdemCompraFunction)(void *application, int modal);

// Releases the module's shared windows and data module.
typedef void (*KorvaLibExitFunction)(void);

#ifdef __cplusplus
}
#endif

#define KORVA_EXPORT_DBSYNC "DBSync"
#define KORVA_EXPORT_EX_F_ORDEMCOMPRA "Ex_F_OrdemCompra"
#define KORVA_EXPORT_LIBEXIT "LibExit"
