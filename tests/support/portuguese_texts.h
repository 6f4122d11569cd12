#pragma once

#include <QStringList>

class QWidget;

namespace korva::test {

// The texts of a window that still read as a Portuguese source text which one of the catalogs
// translates into `language` ("es", "en"): its title, every label, button, group box, tab,
// menu or tool-bar action (caption and hint), widget hint and grid column header, hidden ones
// included; data-aware labels show data and are left out. A catalog is named by its path in the repository without the language suffix
// ("src/framework/translations/korva_framework"). Each entry reads "object: text".
QStringList portugueseTexts(const QWidget *window, const QStringList &catalogs,
                            const QString &language);

} // namespace korva::test
