#include "pdf_export.h"

#include "app/utils/export/unbroken_value.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFontMetricsF>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

const QColor headerFill(0xE8, 0xF5, 0xE9);
const QColor totalsFill(0xFF, 0xF8, 0xE1);

pdf::TableRow dataRow(const ExportRow &row, const ExportTable &table, const pdf::TextStyle &style,
                      QMarginsF padding)
{
    pdf::TableRow out;
    out.cells.reserve(table.columns.size());
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const ExportCell &cell = cellAt(row, c);
        QString shown = cellText(cell, table.columns[c]);
        if (std::holds_alternative<double>(cell) || std::holds_alternative<QDateTime>(cell))
            out.cells.emplace_back(grid_export::unbrokenValue(std::move(shown), style), padding);
        else
            out.cells.emplace_back(pdf::text(std::move(shown), style, pdf::TextAlign::left),
                                   padding);
    }
    return out;
}

} // namespace

pdf::Document gridPdf(const ExportTable &table, const GridPdfOptions &options)
{
    using namespace pdf;
    const double size = options.fontSize > 0 ? options.fontSize : 8;
    const TextStyle body{options.fontFamily, size};
    const TextStyle bold{options.fontFamily, size, true};
    const TextStyle small{options.fontFamily, 8};

    MultiPage flow;
    PageFormat a4 = PageFormat::a4();
    if (options.landscape)
        std::swap(a4.width, a4.height);
    flow.format = a4.withMargins(QMarginsF(20, 20, 20, 20));

    if (!table.columns.empty()) {
        auto grid = std::make_shared<Table>();
        grid->headerRows = 1;
        grid->lines = BorderSide{0.5, Qt::black};
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const double share = c < options.columnWidths.size() && options.columnWidths[c] > 0
                                     ? options.columnWidths[c]
                                     : 1.0;
            grid->columnWidths.push_back(ColumnWidth::relative(share));
        }
        grid->rows.reserve(table.rows.size() + table.footerRows.size() + 1);
        TableRow header;
        header.decoration.fill = headerFill;
        for (const ExportColumn &column : table.columns)
            header.cells.emplace_back(text(column.header, bold, TextAlign::center),
                                      QMarginsF(3, 3, 3, 3));
        grid->rows.push_back(std::move(header));
        for (const ExportRow &row : table.rows)
            grid->rows.push_back(dataRow(row, table, body, QMarginsF(2, 2, 2, 2)));
        for (const ExportRow &row : table.footerRows) {
            TableRow totals = dataRow(row, table, body, QMarginsF(3, 3, 3, 3));
            totals.decoration.fill = totalsFill;
            grid->rows.push_back(std::move(totals));
        }
        flow.body.push_back(grid);
    }

    const QString title = options.title;
    flow.header = [title](int, int) -> ElementPtr {
        return padded(row({text(title, TextStyle{}, TextAlign::center)}, MainAxisAlignment::center),
                      QMarginsF(0, 5, 0, 5));
    };
    const QString printed = formatting::date(
        options.printedAt.isValid() ? options.printedAt : QDateTime::currentDateTime(),
        u"d EEEE MMMM y - hh:mm a");
    flow.footer = [small, printed](int page, int count) -> ElementPtr {
        return padded(row({text(u"Orvane"_s, small),
                           text(u"Page No: %1 of %2"_s.arg(page + 1).arg(count), small),
                           text(printed, small)},
                          MainAxisAlignment::spaceBetween),
                      QMarginsF(0, 5, 0, 0));
    };

    Document document;
    document.title = options.title;
    document.addMultiPage(std::move(flow));
    return document;
}

QFuture<QByteArray> writeGridPdfInBackground(ExportTable table, GridPdfOptions options)
{
    return QtConcurrent::run([table = std::move(table), options = std::move(options)] {
        return gridPdf(table, options).write();
    });
}

} // namespace grid_export
