#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Text helpers of the global functions unit that need no database and no window.

// Every occurrence of `antigo` replaced by `novo`, scanning from the left; replaced text is never
// scanned again; the comparison is exact; an empty `antigo` replaces nothing.
QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo);

// Switches the tagged optional blocks of an SQL text on (`ativar`) or off. Active form:
// "/*T(I)*/ ... :param ... /*T(F)*/"; inactive form: "/*T(R) ... ::param ... T(R)*/", one
// comment whose doubled colons make no parameter. Tags are handled in the order given; every
// block of a tag is switched; a block already in the requested form stays as it is.
QString AlternaBlocosTexto(const QString &sql, const QStringList &tags, bool ativar);

// The workstation's name: the terminal-server client name ("ClientName") when it looks like one,
// otherwise the computer name; in upper case.
QString NomeEstacao();
// The same rule with its two inputs given (the environment value, null when not set).
QString NomeEstacao(const QString &clientName, const QString &computerName);

// A number in its shortest plain decimal form, never an exponent (a key in a file name: order
// 1000000 is "1000000", not "1e+06").
QString NumeroCurto(double n);

// `seVerdadeiro` when the condition converts to true, else `seFalso`.
QVariant EscolheValor(const QVariant &condicao, const QVariant &seVerdadeiro,
                      const QVariant &seFalso);
