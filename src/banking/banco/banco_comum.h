#pragma once

#include <QString>

class QLineEdit;

namespace korva {
class DataSet;
} // namespace korva

// What the bank windows share: their catalog of Spanish and English texts, upper-case typing and
// the edit state of a data set.

// Registers the catalog "korva_banking" with the translation dispatcher (once).
void RegistraCatalogoBanco();
// The edit keeps what is typed in upper case.
void MantemMaiusculas(QLineEdit *edit);
// The data set is open in edit or insert.
bool EmEdicao(const korva::DataSet *dataSet);
