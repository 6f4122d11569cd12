#pragma once

#include <QString>

namespace korva::test {

// The folder a test keeps the pictures it draws in: the one KORVA_CAPTURAS names, else capturas/
// in the build tree. Made when missing; never in the source tree.
QString pastaCapturas();

// Path of the picture `nome` (".png" added) in pastaCapturas().
QString arquivoCaptura(const QString &nome);

} // namespace korva::test
