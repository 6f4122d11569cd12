#pragma once

#include "report_layout.h"

#include <QString>

namespace korva {

// Turns a banded report into pages and sends them to a printer or a PDF file.
class ReportEngine
{
public:
    // Prints the report into a layout: runs the report's and the bands' before-print handlers,
    // walks its data set (controls disabled, the current row restored afterwards), breaks pages,
    // groups, memos and sub-reports, and fills the page numbers and count.
    static ReportLayout build(Report &report);

    // Writes the layout to a PDF file; the file appears only once complete (written under a
    // temporary name in the same folder), so a failure leaves an existing file as it was.
    // Throws std::runtime_error naming the file or folder on failure.
    static void writePdf(const ReportLayout &layout, const QString &path,
                         const QString &title = {});
    // Lays the report out and writes it to a PDF file as it goes: each page is painted once
    // complete and dropped, so a listing needs the memory of one page whatever its rows. A
    // report showing the page count is laid out whole first. The file appears only once
    // complete, as above.
    static void writePdf(Report &report, const QString &path, const QString &title = {});

    // What the report's device asks: Printer prints (after the printer dialog of the dialogs
    // service unless the report switches it off; a refused dialog prints nothing and returns
    // false), PdfFile writes textFileName as the report is laid out, Screen does nothing.
    static bool print(Report &report);
    // Prints an already built layout to the printer (the dialog as above).
    static bool printLayout(Report &report, const ReportLayout &layout);

    // Printer output goes to this PDF file instead of a printer (empty: a real printer). Tests
    // set it, so nothing ever reaches a printer from them.
    static void setPrinterOutputFile(const QString &path);
    static QString printerOutputFile();
};

} // namespace korva
