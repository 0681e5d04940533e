#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QTime>

#include <functional>

// A spreadsheet as read from a file: sheets in workbook order, each holding only the cells the
// file stores, sorted by row and then column. Positions are 0-based (A1 is row 0, column 0).
namespace spreadsheet {

// Why a file was refused, in the terms a developer needs; the user gets a message of their own.
Q_DECLARE_LOGGING_CATEGORY(spreadsheetLog)

// The largest sheet Excel can hold; a file naming a position beyond it is refused.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

enum class CellType : quint8 { Empty, Text, Number, Boolean, Date, Error };

// A sheet holds a million of these for a large file, so a cell is 48 bytes: its texts share
// one string, and a number's text is kept only when the file did not write the number in its
// shortest form.
struct Cell
{
    int row = 0;
    int column = 0;
    CellType type = CellType::Empty;
    // A Date whose format shows only a time of day (h:mm:ss); its day part means nothing.
    bool timeOnly = false;

private:
    static constexpr quint32 kNoFormula = 0xFFFFFFFF;
    // Here, so that they fill the word before `number`.
    bool m_shortestNumber = false;
    quint32 m_formulaAt = kNoFormula;

public:
    // Number: the value. Date: the serial day number in Excel's 1900 date system (a 1904
    // workbook's serials are moved onto it). Boolean: 1 or 0.
    double number = 0;

    // Text: the text. Error: the error value as Excel shows it ("#DIV/0!"). Number and Date: the
    // number as the file wrote it, so that a caller can tell 2024 from 2024.0.
    QString text() const;
    // The formula as written in the file, without a leading "="; empty when the cell holds none.
    // A cell sharing a formula written once for a block of cells gets that formula with its
    // relative references moved to the cell's own position, as the spreadsheet program shows it.
    // The fields above then give the result the writing program last computed, which is Empty
    // when it stored none.
    QString formula() const;
    bool hasFormula() const { return m_formulaAt != kNoFormula; }

    void setText(QString text);
    // A Number or Date cell's text as the file wrote it, set after `number`: nothing is kept
    // when it is the shortest text of `number`, which text() then writes again.
    void setNumberText(QStringView text);
    void setFormula(const QString &formula);

    bool boolean() const { return number != 0; }
    bool isInteger() const;
    // Date cells only: the wall-clock date and time the serial stands for (no time zone).
    QDate date() const;
    QTime time() const;
    QDateTime dateTime() const;

private:
    // The text, then the formula from m_formulaAt on; a text alone (most cells) is shared with
    // the workbook's table of texts rather than copied.
    QString m_texts;
};

} // namespace spreadsheet

// Cells move by their bytes (QString does), so a growing list of them is reallocated in place
// rather than copied into a second block of the same size.
Q_DECLARE_TYPEINFO(spreadsheet::Cell, Q_RELOCATABLE_TYPE);

namespace spreadsheet {

// A merged block: its top-left cell holds the value, the others hold nothing.
struct MergedRange
{
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct Sheet
{
    QString name;
    QList<Cell> cells;
    QList<MergedRange> merged;
    // One more than the largest row and column index holding a cell; 0 for an empty sheet.
    int rowCount = 0;
    int columnCount = 0;

    const Cell *cell(int row, int column) const;
};

struct Workbook
{
    QList<Sheet> sheets;
};

// Either a workbook or a message for the user saying why the file could not be read; a failed
// read never gives a partial workbook.
struct ReadResult
{
    Workbook workbook;
    QString error;

    bool ok() const { return error.isEmpty(); }
    static ReadResult failure(const QString &message)
    {
        ReadResult result;
        result.error = message;
        return result;
    }
};

// Bounds on what one file may make the reader hold. The defaults take any workbook a shop
// would import; the fuzz targets use smaller ones.
struct ReadLimits
{
    qint64 maxFileBytes = qint64(128) << 20;
    // Bytes inflated from one archive entry, and from all of them together.
    qint64 maxEntryBytes = qint64(256) << 20;
    qint64 maxTotalBytes = qint64(512) << 20;
    // Cells kept in the whole workbook; shared-string entries are held to the same number.
    qint64 maxCells = 4'000'000;
    // How long the separate process that reads an xls file may take.
    int xlsDeadlineMs = 60'000;
};

// Receives one row's cells (sorted by column, each position once) of the named sheet; returns
// false to stop reading. The readers that take one hand rows over as they read them, in the
// order the file stores them, and keep none, so a large sheet never sits in memory whole; their
// result's sheets carry names and row and column counts but no cells. Rows handed over before a
// failure may come from a file that turns out damaged further on: a caller keeps nothing of a
// failed read.
using RowHandler = std::function<bool(const QString &sheetName, const QList<Cell> &row)>;

// Day serial (1900 system) <-> wall-clock date and time. The 1900 system counts the fictitious
// 29 February 1900 as day 60, so days before 1 March 1900 are one off from the later ones.
// Returns an invalid QDateTime for serials outside 1 January 1900 .. 31 December 9999.
QDateTime dateTimeFromSerial(double serial);
double serialFromDateTime(const QDateTime &dateTime);

// Sorts cells by position and keeps the last of two at the same position.
void sortCells(QList<Cell> &cells);

// Sorts the cells by position, keeps the last of two at the same position, clears every merged
// block but its top-left cell and recomputes the row and column counts. Readers call it once
// after filling a sheet.
void finishSheet(Sheet &sheet);

} // namespace spreadsheet
