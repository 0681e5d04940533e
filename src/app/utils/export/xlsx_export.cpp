#include "xlsx_export.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

// Excel's own limit on the characters of one cell.
constexpr qsizetype maxCellText = 32767;

struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const
    {
        if (workbook)
            workbook_close(workbook);
    }
};

QString cellName(size_t row, size_t column)
{
    QString letters;
    for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + int((c - 1) % 26)));
    return letters + QString::number(row + 1);
}

class SheetWriter
{
public:
    SheetWriter(lxw_workbook *workbook, lxw_worksheet *sheet, const ExportTable &table)
        : m_sheet(sheet)
    {
        m_formats.reserve(table.columns.size());
        for (const ExportColumn &column : table.columns) {
            lxw_format *format = nullptr;
            if (column.kind == ColumnKind::number && !column.pattern.isEmpty()) {
                format = workbook_add_format(workbook);
                format_set_num_format(format, column.pattern.toUtf8().constData());
            }
            m_formats.push_back(format);
        }
        m_dateFormat = workbook_add_format(workbook);
        format_set_num_format(m_dateFormat, "dd-mm-yyyy");
        m_dateTimeFormat = workbook_add_format(workbook);
        format_set_num_format(m_dateTimeFormat, "dd-mm-yyyy hh:mm");
    }

    void text(size_t row, size_t column, const QString &value)
    {
        if (value.size() > maxCellText)
            throw ExportError(
                u"The text in cell %1 is longer than a spreadsheet cell can hold."_s.arg(
                    cellName(row, column)));
        check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                     value.toUtf8().constData(), nullptr),
              row, column);
    }

    void cell(size_t row, size_t column, const ExportCell &value)
    {
        if (const auto *text = std::get_if<QString>(&value)) {
            this->text(row, column, *text);
        } else if (const auto *number = std::get_if<double>(&value)) {
            // Infinity and NaN have no spreadsheet form; the cell stays empty.
            if (std::isfinite(*number))
                check(
                    worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), *number,
                                           column < m_formats.size() ? m_formats[column] : nullptr),
                    row, column);
        } else if (const auto *when = std::get_if<QDateTime>(&value)) {
            if (!when->isValid())
                return;
            const QDate day = when->date();
            const QTime time = when->time();
            lxw_datetime stamp{day.year(),  day.month(),   day.day(),
                               time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
            const bool midnight = time == QTime(0, 0);
            check(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &stamp,
                                           midnight ? m_dateFormat : m_dateTimeFormat),
                  row, column);
        }
    }

private:
    static void check(lxw_error error, size_t row, size_t column)
    {
        if (error != LXW_NO_ERROR)
            throw ExportError(u"Could not write cell %1 of the spreadsheet: %2"_s.arg(
                cellName(row, column), QString::fromUtf8(lxw_strerror(error))));
    }

    lxw_worksheet *m_sheet;
    std::vector<lxw_format *> m_formats;
    lxw_format *m_dateFormat = nullptr;
    lxw_format *m_dateTimeFormat = nullptr;
};

} // namespace

QByteArray writeXlsx(const ExportTable &table)
{
    const size_t columns = table.columns.size();
    const size_t footerStart = table.rows.size() + 1 + xlsxGapRows;
    const size_t lastRow =
        table.footerRows.empty() ? table.rows.size() : footerStart + table.footerRows.size() - 1;
    if (lastRow >= LXW_ROW_MAX)
        throw ExportError(
            u"%1 rows are more than a spreadsheet can hold."_s.arg(table.rows.size()));
    if (columns > LXW_COL_MAX)
        throw ExportError(u"%1 columns are more than a spreadsheet can hold."_s.arg(columns));

    // The writer only writes files: the workbook goes to a private folder of its own, which
    // also holds the writer's scratch files, and is read back from there.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(u"Could not create a temporary folder: "_s + folder.errorString());
    const QString path = folder.filePath(u"export.xlsx"_s);
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    // Rows go out in order, so each can be flushed as written: memory stays flat for large
    // grids (texts are then stored inline rather than in a shared table).
    options.constant_memory = LXW_TRUE;
    {
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            workbook_new_opt(QFile::encodeName(path).constData(), &options));
        if (!workbook)
            throw ExportError(u"Could not create the spreadsheet."_s);
        lxw_worksheet *sheet = workbook_add_worksheet(workbook.get(), nullptr);
        if (!sheet)
            throw ExportError(u"Could not create the spreadsheet."_s);
        SheetWriter writer(workbook.get(), sheet, table);
        for (size_t c = 0; c < columns; ++c)
            writer.text(0, c, table.columns[c].header);
        for (size_t r = 0; r < table.rows.size(); ++r) {
            for (size_t c = 0; c < columns; ++c)
                writer.cell(r + 1, c, cellAt(table.rows[r], c));
        }
        for (size_t f = 0; f < table.footerRows.size(); ++f) {
            for (size_t c = 0; c < columns; ++c)
                writer.cell(footerStart + f, c, cellAt(table.footerRows[f], c));
        }
        const lxw_error closed = workbook_close(workbook.release());
        if (closed != LXW_NO_ERROR)
            throw ExportError(u"Could not write the spreadsheet: "_s +
                              QString::fromUtf8(lxw_strerror(closed)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(u"Could not read the spreadsheet back: "_s + file.errorString());
    return file.readAll();
}

} // namespace grid_export
