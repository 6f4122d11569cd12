/*
 * Exports a data set to an xlsx workbook in two ways: the typed export picks each cell's kind from
 * the field's data type, while the text export formats the value first and decides from that text
 * whether it is a number, a date or plain text. Both put the labels in row 0 and the records from
 * row 1, and leave null fields as empty cells. Both write through a WorkbookFile, whose commit()
 * must come last; an exception before it discards the temporary file and leaves the target
 * untouched.
 */
#include "spreadsheet_export.h"

#include "data_set_walk.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/db/forward_reader.h"
#include "platform/ui/application.h"
#include "platform/ui/format_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace korva {

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// A workbook written under a temporary name beside the target and renamed over it once
// closed without error.
class WorkbookFile
{
public:
    // The path checks come before the workbook is created, because the destructor does not run
    // when a constructor throws.
    WorkbookFile(const QString &path, bool constantMemory) : path_(path)
    {
        const QFileInfo info(path);
        folder_ = QDir::toNativeSeparators(info.absolutePath());
        if (info.fileName().isEmpty())
            fail(QStringLiteral("O caminho %1 não tem nome de arquivo.").arg(path));
        if (!QFileInfo(info.absolutePath()).isDir())
            fail(QStringLiteral("A pasta %1 não existe.").arg(folder_));
        // For out.xlsx and process 4120 this gives a name like .out.xlsx.4120-00ab12cd.tmp. The
        // process id and random part keep simultaneous exports apart, and the shared folder keeps
        // the final rename within one file system.
        temp_ = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2-%3.tmp")
                .arg(info.fileName())
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        tempBytes_ = QFile::encodeName(temp_);
        tmpdirBytes_ = QFile::encodeName(info.absolutePath());
        lxw_workbook_options options{};
        // In constant memory mode a row is flushed once a later one is begun, so callers passing
        // true must write rows in ascending order.
        options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
        // The library's own temporary files go to the target's folder as well, not to the
        // system's.
        options.tmpdir = tmpdirBytes_.data();
        workbook_ = workbook_new_opt(tempBytes_.constData(), &options);
        if (!workbook_)
            fail(QStringLiteral("Não foi possível criar a planilha na pasta %1.").arg(folder_));
    }

    ~WorkbookFile()
    {
        if (workbook_) { // an error before commit: drop the half-written file
            // Closing is also what frees the workbook, so it is needed even when the result is
            // thrown away.
            workbook_close(workbook_);
            QFile::remove(temp_);
        }
    }

    lxw_workbook *workbook() const { return workbook_; }

    void commit()
    {
        const lxw_error error = workbook_close(workbook_);
        // workbook_close() frees the workbook even when it fails, so the pointer is cleared before
        // fail() can throw; otherwise the destructor would close it twice.
        workbook_ = nullptr;
        if (error != LXW_NO_ERROR) {
            QFile::remove(temp_);
            fail(QStringLiteral("Não foi possível gravar na pasta %1: %2")
                     .arg(folder_, QString::fromUtf8(lxw_strerror(error))));
        }
        // The error_code form does not throw, which leaves room to remove the temporary file and
        // report the target's path.
        std::error_code ec;
        std::filesystem::rename(tempBytes_.constData(), QFile::encodeName(path_).constData(), ec);
        if (ec) {
            QFile::remove(temp_);
            fail(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(path_), QString::fromStdString(ec.message())));
        }
    }

private:
    QString path_;
    QString folder_;
    QString temp_;
    QByteArray tempBytes_;
    QByteArray tmpdirBytes_;
    lxw_workbook *workbook_ = nullptr;
};

// An empty name lets the library choose its default, such as Sheet1. A name it refuses, for
// example a duplicate or one over 31 characters, yields null and ends in fail().
lxw_worksheet *addSheet(lxw_workbook *wb, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(wb, name.isEmpty() ? nullptr : utf8.constData());
    if (!ws)
        fail(QStringLiteral("Não foi possível criar a planilha \"%1\".").arg(name));
    return ws;
}

lxw_datetime toLxw(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Seconds are fractional here, so 7 s and 250 ms become 7.25.
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(),
                        t.second() + t.msec() / 1000.0};
}

void check(lxw_error error)
{
    // Cells past the sheet's limits and the like; the message names the cause.
    if (error != LXW_NO_ERROR)
        fail(QStringLiteral("Erro ao gravar a planilha: %1")
                 .arg(QString::fromUtf8(lxw_strerror(error))));
}

void writeText(lxw_worksheet *ws, int row, int col, const QString &text, lxw_format *format = nullptr)
{
    check(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(),
                                 format));
}

// The typed sheet's formats and the writing of one record.
class TypedSheet
{
public:
    TypedSheet(lxw_workbook *wb, const QString &sheetName) : ws_(addSheet(wb, sheetName))
    {
        addSheet(wb, {}); // the second, empty sheet
        // Cells store dates as serial numbers, so without a date format 1 January 2024 would show
        // as 45292.
        date_ = workbook_add_format(wb);
        format_set_num_format(date_, "dd/mm/yyyy");
        dateTime_ = workbook_add_format(wb);
        format_set_num_format(dateTime_, "dd/mm/yyyy hh:mm:ss");
    }

    void labels(const std::vector<Field *> &fields)
    {
        for (size_t c = 0; c < fields.size(); ++c)
            writeText(ws_, 0, int(c), fields[c]->displayLabel());
    }

    // Writes one record at a 0-based sheet row. A null field is skipped but its column is not
    // reused, so later values stay under their labels.
    void record(int row, const std::vector<Field *> &fields)
    {
        for (size_t c = 0; c < fields.size(); ++c) {
            const Field *f = fields[c];
            if (f->isNull())
                continue;
            const auto r = lxw_row_t(row);
            const auto col = lxw_col_t(c);
            switch (f->dataType()) {
            case DataType::Float:
                check(worksheet_write_number(ws_, r, col, f->asFloat(), nullptr));
                break;
            case DataType::Integer:
                // Cells hold doubles, which are exact for integers up to 2^53.
                check(worksheet_write_number(ws_, r, col, double(f->asInteger()), nullptr));
                break;
            case DataType::DateTime: {
                const QDateTime dt = f->asDateTime();
                lxw_datetime value = toLxw(dt);
                // A time of exactly midnight is shown as a date alone, so a field holding pure
                // dates gets no trailing 00:00:00.
                check(worksheet_write_datetime(ws_, r, col, &value,
                                               dt.time() == QTime(0, 0) ? date_ : dateTime_));
                break;
            }
            default:
                writeText(ws_, row, int(c), f->displayText());
                break;
            }
        }
    }

private:
    lxw_worksheet *ws_;
    lxw_format *date_ = nullptr;
    lxw_format *dateTime_ = nullptr;
};

} // namespace

// Formats by data type with the application's settings rather than the field's display text. The
// text export relies on this: it parses the result back with the same settings.
QString fieldPlainText(const Field &field)
{
    if (field.isNull())
        return {};
    const FormatSettings &fs = formatSettings();
    switch (field.dataType()) {
    case DataType::Float:
        return fs.floatToStr(field.asFloat());
    case DataType::Integer:
        return QString::number(field.asInteger());
    case DataType::DateTime:
        return fs.dateTimeToStr(field.asDateTime());
    default:
        return field.asString();
    }
}

void writeTypedSpreadsheet(DataSet &dataSet, const QString &path, const QString &sheetName)
{
    // A statement not opened is read forward in chunks, never held whole.
    if (auto *query = dynamic_cast<Query *>(&dataSet); query && !query->isActive()) {
        ForwardReader reader(*query);
        writeTypedSpreadsheet(reader, path, sheetName);
        return;
    }
    WorkbookFile file(path, true);
    TypedSheet sheet(file.workbook(), sheetName);
    const std::vector<Field *> fields = dataSet.fields();
    sheet.labels(fields);
    // A closed or empty data set still produces a file, holding just the labels.
    if (!dataSet.isActive() || dataSet.isEmpty()) {
        file.commit();
        return;
    }
    DataSetWalk walk(dataSet);
    int row = 1;
    for (dataSet.first(); !dataSet.eof(); dataSet.next(), ++row)
        sheet.record(row, fields);
    file.commit();
}

void writeTypedSpreadsheet(ForwardReader &reader, const QString &path, const QString &sheetName)
{
    WorkbookFile file(path, true);
    TypedSheet sheet(file.workbook(), sheetName);
    // The first fetch comes before the labels are read from the chunk. If it brings nothing, the
    // loop is skipped and the file holds the labels alone.
    bool more = reader.fetch();
    DataSet &chunk = reader.rows();
    sheet.labels(chunk.fields());
    // Counts on across chunks: if the first holds 500 records, the second starts at row 501.
    int row = 1;
    while (more) {
        // The fields are asked for again after each fetch, so no Field pointer is carried from one
        // chunk to the next.
        const std::vector<Field *> fields = chunk.fields();
        for (chunk.first(); !chunk.eof(); chunk.next(), ++row)
            sheet.record(row, fields);
        more = reader.fetch();
    }
    file.commit();
}

void writeTextSpreadsheet(DataSet &dataSet, const QString &path, int columns)
{
    WorkbookFile file(path, false);
    lxw_workbook *wb = file.workbook();
    lxw_worksheet *ws = addSheet(wb, {});
    lxw_format *date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");

    const FormatSettings &fs = formatSettings();
    // Escaped because a point as separator would otherwise match any character in the pattern.
    const QString sep = QRegularExpression::escape(QString(fs.decimalSeparator));
    // With a comma as separator, -12,50 and 300 match, while 1.234,50 and 1e5 do not. The field's
    // type plays no part, so a string field holding 00123 is written as the number 123.
    const QRegularExpression number(QStringLiteral("^-?\\d+(%1\\d+)?$").arg(sep));

    const std::vector<Field *> fields = dataSet.fields();
    // Zero or a negative count means all fields, and a larger one is cut to what exists: 12 asked
    // of 8 fields gives 8.
    const int count = columns > 0 ? std::min<int>(columns, int(fields.size())) : int(fields.size());
    // Widths start at the library's default and only grow, to the label's length plus 3 or a
    // value's plus 5, so a 20-character value asks for 25.
    std::vector<double> widths(size_t(count), LXW_DEF_COL_WIDTH);
    for (int c = 0; c < count; ++c) {
        const QString label = fields[size_t(c)]->displayLabel();
        writeText(ws, 0, c, label);
        widths[size_t(c)] = std::max(widths[size_t(c)], double(label.size() + 3));
    }
    if (dataSet.isActive() && !dataSet.isEmpty()) {
        DataSetWalk walk(dataSet);
        int row = 1;
        for (dataSet.first(); !dataSet.eof(); dataSet.next(), ++row) {
            for (int c = 0; c < count; ++c) {
                const Field *f = fields[size_t(c)];
                if (f->isNull())
                    continue;
                const QString text = fieldPlainText(*f);
                widths[size_t(c)] = std::max(widths[size_t(c)], double(text.size() + 5));
                const auto r = lxw_row_t(row);
                const auto col = lxw_col_t(c);
                // Numbers are tried before dates, so plain digits never reach the date parser.
                if (number.match(text).hasMatch()) {
                    QString plain = text;
                    plain.replace(fs.decimalSeparator, QLatin1Char('.'));
                    check(worksheet_write_number(ws, r, col, plain.toDouble(), nullptr));
                    continue;
                }
                QDateTime dt;
                // A text that does not parse leaves dt invalid, which sends it on to the plain
                // text write below.
                try {
                    dt = fs.strToDateTime(text);
                } catch (const std::invalid_argument &) {
                    // not a date: written as text
                }
                if (dt.isValid()) {
                    lxw_datetime value = toLxw(dt);
                    check(worksheet_write_datetime(ws, r, col, &value,
                                                   dt.time() == QTime(0, 0) ? date : dateTime));
                    continue;
                }
                writeText(ws, row, c, text);
            }
        }
    }
    // Set after the rows, when the widest value of each column is known; without rows the labels
    // alone decide.
    for (int c = 0; c < count; ++c)
        check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[size_t(c)], nullptr));
    file.commit();
}

} // namespace korva
