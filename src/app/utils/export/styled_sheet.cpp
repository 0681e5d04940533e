#include "styled_sheet.h"

#include "export_table.h"
#include "xlsx_export.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "xlsx_library.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

struct Closer
{
    const xlsx::Library *lib;
    void operator()(lxw_workbook *workbook) const
    {
        if (workbook)
            lib->workbookClose(workbook);
    }
};

} // namespace

QByteArray writeStyledXlsx(const StyledSheet &sheet)
{
    const xlsx::Library *lib = xlsx::library();
    if (!lib)
        throw ExportError(u"Spreadsheets cannot be written: a part of the program is missing."_s);
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(u"Could not create a temporary folder: "_s + folder.errorString());
    const QString path = folder.filePath(u"statement.xlsx"_s);
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    {
        std::unique_ptr<lxw_workbook, Closer> workbook(
            lib->workbookNew(QFile::encodeName(path).constData(), &options), Closer{lib});
        if (!workbook)
            throw ExportError(u"Could not create the spreadsheet."_s);
        lxw_worksheet *ws = lib->addWorksheet(workbook.get(), nullptr);
        if (!ws)
            throw ExportError(u"Could not create the spreadsheet."_s);
        // One format per look: [bold][framed].
        lxw_format *formats[2][2];
        for (int bold = 0; bold < 2; ++bold) {
            for (int framed = 0; framed < 2; ++framed) {
                lxw_format *f = lib->addFormat(workbook.get());
                if (bold)
                    lib->setBold(f);
                if (framed)
                    lib->setBorder(f, LXW_BORDER_THIN);
                formats[bold][framed] = f;
            }
        }
        const auto inFrame = [&sheet](int row, int column) {
            return row <= sheet.framedRows && column <= sheet.framedColumns;
        };
        QHash<quint64, const StyledSheet::Cell *> written;
        QHash<int, qsizetype> widths;
        for (const StyledSheet::Cell &cell : sheet.cells) {
            if (cell.row < 1 || cell.column < 1 || cell.row > int(LXW_ROW_MAX) ||
                cell.column > int(LXW_COL_MAX))
                throw ExportError(u"A cell lies outside the spreadsheet."_s);
            written.insert((quint64(cell.row) << 32) | quint32(cell.column), &cell);
            widths[cell.column] = std::max(
                widths.value(cell.column),
                cell.number ? QString::number(*cell.number, 'f', 2).size() : cell.text.size());
        }
        // Rows in order, so the file reads as it is laid out; the frame's empty cells are
        // written blank with their lines.
        int lastRow = sheet.framedRows;
        int lastColumn = sheet.framedColumns;
        for (const StyledSheet::Cell &cell : sheet.cells) {
            lastRow = std::max(lastRow, cell.row);
            lastColumn = std::max(lastColumn, cell.column);
        }
        for (int r = 1; r <= lastRow; ++r) {
            for (int c = 1; c <= lastColumn; ++c) {
                const StyledSheet::Cell *cell =
                    written.value((quint64(r) << 32) | quint32(c), nullptr);
                if (!cell && !inFrame(r, c))
                    continue;
                lxw_format *format = formats[cell && cell->bold][inFrame(r, c)];
                const QByteArray text = cell ? xlsxText(cell->text).toUtf8() : QByteArray();
                const lxw_error error =
                    cell && cell->number ? lib->writeNumber(ws, lxw_row_t(r - 1), lxw_col_t(c - 1),
                                                            *cell->number, format)
                                         : lib->writeString(ws, lxw_row_t(r - 1), lxw_col_t(c - 1),
                                                            text.constData(), format);
                if (error != LXW_NO_ERROR)
                    throw ExportError(u"Could not write the spreadsheet: "_s +
                                      QString::fromUtf8(lib->errorText(error)));
            }
        }
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            lib->setColumn(ws, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1),
                           double(std::max<qsizetype>(it.value(), 4)) + 2, nullptr);
        const lxw_error closed = lib->workbookClose(workbook.release());
        if (closed != LXW_NO_ERROR)
            throw ExportError(u"Could not write the spreadsheet: "_s +
                              QString::fromUtf8(lib->errorText(closed)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(u"Could not read the spreadsheet back: "_s + file.errorString());
    return file.readAll();
}

} // namespace grid_export
