#pragma once

#include "korva_exports.h"

#include <QDateTime>

class TF_OrdemCompra;

namespace korva {
class Application;
}

// The module's start-up, its three exports and the steps they are made of.

// Start-up: the module's application object, the shared windows, the data module and the
// process-wide short date format. Runs when the library is loaded (or, when no QApplication
// existed yet at that moment, at the first export); running it again does nothing.
void InicializaModulo();

// Shows the register modally (after the clock check) or modeless.
void AbreOrdemCompra(TF_OrdemCompra *form, bool modal);

// Whether the server's clock and the workstation's differ by more than 0.125 day (3 hours);
// exactly 3 hours still counts as the same time.
bool RelogioServidorDivergente(const QDateTime &servidor, const QDateTime &local);

// The module's application object (nullptr before the start-up and after unloading).
korva::Application *AplicacaoModulo();

// Frees the module's application object and everything it still owns (modeless registers).
// Runs when the library is unloaded; the statically linked tests call it themselves.
void FinalizaModulo();

extern "C" {
__attribute__((visibility("default"))) void DBSync(void *application, void *databaseHandle,
                                                   void *session);
__attribute__((visibility("default"))) void Ex_F_OrdemCompra(void *application, int modal);
__attribute__((visibility("default"))) void LibExit(void);
}
