#pragma once

// Fixed-width text routines for text slips, bank files and the bank pages.
//
// Texts are QString and lengths are counted in QString characters (UTF-16 code units), the
// same unit the windows and the text printer use, so "Nº" or "AÇÃO" take as many columns as
// they show. A digit is '0' to '9' only; a space is U+0020 only (tabs and line breaks are
// ordinary characters here).
//
// The alignment routines trim the text with RemoveEspacos but count the padding from the
// untrimmed length, so a text with surrounding spaces comes out narrower than the width by
// the spaces removed: AlinhaDireita(" AB ", 6) is "  AB". Slip layouts rely on this.

#include <QChar>
#include <QString>

namespace korva {

// The digits of the text in their order; empty when there are none.
QString SomenteNumeros(const QString &text);

// The text without its trailing spaces.
QString RemoveEspacosDireita(const QString &text);

// The text without its leading spaces.
QString RemoveEspacosEsquerda(const QString &text);

// Both ends trimmed of spaces; inner spaces kept.
QString RemoveEspacos(const QString &text);

// count copies of the character; empty for a count of 0 or less.
QString Replica(QChar character, int count);

// Right-aligned: a trimmed text longer than the width is cut to its first width characters
// (empty for a width of 0 or less); otherwise (width - untrimmed length) spaces, then the
// trimmed text.
QString AlinhaDireita(const QString &text, int width);

// Left-aligned: cut like AlinhaDireita; otherwise the trimmed text followed by
// (width - untrimmed length) spaces.
QString AlinhaEsquerda(const QString &text, int width);

// The trimmed text followed by (width - untrimmed length) spaces; never cut.
QString CompletaComEspacos(const QString &text, int width);

// (width - untrimmed length) / 2 spaces, truncated toward zero, then the trimmed text; no
// trailing spaces; never cut.
QString Centraliza(const QString &text, int width);

// (width - untrimmed length) "0" characters, then the trimmed text; never cut.
QString ZerosEsquerda(const QString &text, int width);

} // namespace korva
