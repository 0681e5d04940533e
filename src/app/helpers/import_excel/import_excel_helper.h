#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

namespace import_excel {
class SheetStore;
}

// One data row of an imported sheet: the header texts, in the order of their columns, each
// with the value of this row's cell under it. A column whose cell is empty in this row has no
// key at all. Values are QString, qint64, double or bool. A row is a view of its sheet's
// records, which it shares: copying one is cheap, and it stays valid when the sheet has gone.
class RowRecord
{
public:
    RowRecord() = default;

    QStringList keys() const;
    bool contains(const QString &key) const;
    // Of two columns under one header text, the right-hand one's value, at the left-hand one's
    // place in keys().
    QVariant value(const QString &key) const;
    bool isEmpty() const;
    qsizetype size() const { return keys().size(); }
    // The value in the column (0-based) of this row, whatever its header; nothing for an empty
    // cell.
    std::optional<QVariant> valueAt(int column) const;

    bool operator==(const RowRecord &other) const;

private:
    friend class ImportedRows;
    RowRecord(std::shared_ptr<const import_excel::SheetStore> store, qsizetype row)
        : m_store(std::move(store))
        , m_row(row)
    {}

    std::shared_ptr<const import_excel::SheetStore> m_store;
    qsizetype m_row = 0;
};

// A sheet's data rows (rows 2 to the last row holding a cell), kept as compact records: a cell
// costs 16 bytes and its text, so that a sheet at the reader's cell limit stays small.
class ImportedRows
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RowRecord;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = RowRecord;

        RowRecord operator*() const { return m_rows->at(m_at); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }

    private:
        friend class ImportedRows;
        const_iterator(const ImportedRows *rows, qsizetype at)
            : m_rows(rows)
            , m_at(at)
        {}
        const ImportedRows *m_rows;
        qsizetype m_at;
    };

    ImportedRows() = default;
    explicit ImportedRows(std::shared_ptr<const import_excel::SheetStore> store)
        : m_store(std::move(store))
    {}

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    RowRecord at(qsizetype row) const { return RowRecord(m_store, row); }
    RowRecord operator[](qsizetype row) const { return at(row); }
    RowRecord first() const { return at(0); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The columns whose first-row cell holds a value, left to right.
    QList<int> headerColumns() const;

    bool operator==(const ImportedRows &other) const;

private:
    std::shared_ptr<const import_excel::SheetStore> m_store;
};

struct ImportedSheet
{
    QString name;
    ImportedRows rows;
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

// The same from a file, each row made a record as the reader reads it, so that the file's cells
// never sit in memory as a workbook beside the records; on the calling thread. Throws
// ImportError with the reader's message, which names the file.
QList<ImportedSheet> readRecords(const QString &path, const spreadsheet::ReadLimits &limits = {});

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
