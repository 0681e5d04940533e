#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <stdexcept>

// One data row of an imported sheet: the header texts, in the order of their columns, each
// with the value of this row's cell under it. A column whose cell is empty in this row has no
// key at all. Values are QString, qint64, double or bool.
class RowRecord
{
public:
    QStringList keys() const;
    bool contains(const QString &key) const;
    QVariant value(const QString &key) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    // A key met again takes the later value and keeps its first place.
    void insert(const QString &key, const QVariant &value);

    bool operator==(const RowRecord &) const = default;

private:
    QList<QPair<QString, QVariant>> m_entries;
};

struct ImportedSheet
{
    QString name;
    QList<RowRecord> rows; // sheet rows 2 to the last row holding a cell
};

// A file that could not be read; what() is the reader's message for the user.
class ImportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromStdString(what()); }
};

// Every sheet of a workbook as row records keyed by the texts of the sheet's first row, in
// workbook order. A blank row between rows gives an empty record. Throws ImportError for a
// workbook without sheets.
QList<ImportedSheet> workbookToRecords(const spreadsheet::Workbook &workbook);

// The value a cell gives in a record: a text (the exact texts "true" and "false" give truth
// values), an integer when the file wrote a whole number, else a decimal; a date the local
// ISO-8601 text with milliseconds ("2024-04-01T00:00:00.000"), a time of day "12:00:00"; a
// formula its last computed value. Nothing for an empty cell.
std::optional<QVariant> recordValue(const spreadsheet::Cell &cell);
// The key a header cell gives: a text as it is, 2024 as "2024", 1.5 as "1.5", 1000.0 as
// "1000.0", truth values as "true"/"false", dates as their record text; empty for none.
QString headerText(const spreadsheet::Cell &cell);

// Lets the user pick a spreadsheet (xlsx, xls or csv) and reads it into row records, sheet by
// sheet. Nothing when the user picks no file; a file that cannot be read throws ImportError
// with the reader's message.
class ExcelToJson
{
public:
    // Answers the chosen file's path, or nothing; empty: the system's file dialog.
    std::function<QCoro::Task<std::optional<QString>>()> pick;

    QCoro::Task<std::optional<QList<ImportedSheet>>> convert();
};
