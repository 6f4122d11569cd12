#pragma once

#include <QString>

namespace korva {

class DataSet;
class ForwardReader;

// Spreadsheet files (Excel 2007 workbooks) written from a data set with libxlsxwriter. The file
// appears only once complete: it is written under a temporary name in the same folder and
// renamed over the path, so a failure leaves an existing file as it was. Failures throw
// std::runtime_error with a text that names the folder or the file and the cause.

// One sheet named `sheetName` and an empty second sheet. Row 0 holds the fields' display
// labels; each row after it one record: Float fields as numbers, Integer fields as integers,
// DateTime fields as dates with a date format (with the time when it is not midnight), every
// other field as its display text. Rows are streamed to the file, so memory stays constant.
// A query that is not open is read forward in chunks (ForwardReader), so the rows are never
// held whole either; an open data set is walked as it stands, its current row kept.
void writeTypedSpreadsheet(DataSet &dataSet, const QString &path,
                           const QString &sheetName = QStringLiteral("Relatório"));
// The same sheet from a statement read forward in chunks: only one chunk of rows is held at a
// time, so the memory stays the same for any number of rows.
void writeTypedSpreadsheet(ForwardReader &reader, const QString &path,
                           const QString &sheetName = QStringLiteral("Relatório"));

// One sheet with the first `columns` fields (0: all). Row 0 holds the display labels; each
// value is written as a number when its text reads as one, else as a date when it reads as
// one, else as its text, both readings in the module's format settings. A column is widened to
// its label's length + 3 and to each value's length + 5.
void writeTextSpreadsheet(DataSet &dataSet, const QString &path, int columns);

// The text of a field as the module shows it without a display format (the reading the text
// spreadsheet starts from): numbers with the decimal separator, dates as the short date with
// the time when it is not midnight.
QString fieldPlainText(const class Field &field);

} // namespace korva
