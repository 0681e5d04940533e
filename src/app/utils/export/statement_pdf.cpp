#include "statement_pdf.h"

#include "app/core/app_assets.h"
#include "app/utils/pdf/direct_sheet.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFile>
#include <QLocale>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace statement_pdf {

QString questrialFamily()
{
    static QMutex lock;
    static QString family;
    const QMutexLocker locked(&lock);
    if (family.isEmpty()) {
        initAppAssets();
        QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
        if (font.open(QIODevice::ReadOnly))
            family = pdf::Fonts::add(font.readAll());
    }
    return family;
}

QString footerTime(const QDateTime &at)
{
    return QLocale(QLocale::English).toString(at, u"d dddd MMMM yyyy - hh:mm AP"_s);
}

pdf::PageFormat a4Page()
{
    return pdf::PageFormat::a4().withMargins(QMarginsF(20, 20, 20, 20));
}

pdf::ElementPtr pageFooter(const QString &family, double size, int pageIndex, const QString &time)
{
    using namespace pdf;
    const TextStyle style{family, size};
    return row(
        {expanded(text(u"Orvane"_s, style, TextAlign::center)),
         expanded(text(u"Page No: "_s + QString::number(pageIndex + 1), style, TextAlign::center)),
         expanded(text(time, style, TextAlign::center))});
}

QList<Piece> pieces(qsizetype rows, qsizetype per)
{
    per = std::max<qsizetype>(per, 1);
    QList<Piece> result;
    for (qsizetype first = 0; first < rows; first += per)
        result.append({first, std::min(per, rows - first)});
    return result;
}

pdf::Document document(const Letterhead &head, const QString &title,
                       std::vector<pdf::ElementPtr> body, const QString &family,
                       const QDateTime &laidOutAt, const std::optional<pdf::TextStyle> &titleStyle)
{
    using namespace pdf;
    const auto q = [&family](double size, bool bold = false) {
        return TextStyle{family, size, bold};
    };
    const auto centred = [](QString content, TextStyle style) {
        return text(std::move(content), std::move(style), TextAlign::center);
    };
    std::vector<ElementPtr> top;
    if (!head.logo.isEmpty())
        top.push_back(image(head.logo, std::nullopt, 30));
    top.push_back(centred(head.business, q(12, true)));
    top.push_back(centred(head.location, q(10, true)));
    top.push_back(centred(head.address, q(9)));
    top.push_back(centred(u"Ph: +"_s + head.contact, q(9)));
    top.push_back(centred(u"GST/UIN:"_s + head.gstin, TextStyle{{}, 7}));
    top.push_back(sizedBox(std::nullopt, 5));
    top.push_back(centred(title, titleStyle.value_or(q(10, true))));
    top.push_back(sizedBox(std::nullopt, 10));
    body.insert(body.begin(),
                column(std::move(top), MainAxisAlignment::start, CrossAxisAlignment::center));

    MultiPage pages;
    pages.format = a4Page();
    pages.body = std::move(body);
    const QString time = footerTime(laidOutAt);
    pages.footer = [family, time](int page, int) { return pageFooter(family, 8, page, time); };
    Document document;
    document.title = title;
    document.compressStreams = false;
    document.addMultiPage(std::move(pages));
    return document;
}

pdf::ElementPtr tableElement(const Table &table, const QString &family)
{
    using namespace pdf;
    auto element = std::make_shared<pdf::Table>();
    element->lines = tableLines;
    for (double share : table.shares)
        element->columnWidths.push_back(ColumnWidth::relative(share));
    for (const TableLine &line : table.lines) {
        TableRow row;
        row.decoration.fill = line.fill;
        for (const TableCell &cell : line.cells)
            row.cells.emplace_back(
                text(cell.text, TextStyle{family, cell.size, cell.bold}, cell.align),
                table.padding);
        element->rows.push_back(std::move(row));
    }
    return element;
}

namespace {

// The document drawn: the letterhead's column, then each table flowing from page to page
// between its rows, and the footer at the foot of every page, each placed as the layout layer
// places document()'s elements.
std::optional<QByteArray> drawn(const Letterhead &head, const QString &title,
                                const std::vector<Table> &body, const QString &family,
                                const QDateTime &laidOutAt)
{
    using namespace pdf;
    using direct::Run;
    using direct::Style;
    // A logo is an image, which only the layout layer draws.
    if (!head.logo.isEmpty())
        return std::nullopt;
    const auto q = [&family](QString text, double size, bool bold = false) {
        return Run{std::move(text), Style::of({family, size, bold})};
    };
    const PageFormat a4 = PageFormat::a4();
    const QSizeF page(a4.width, a4.height);
    const QMarginsF margins(20, 20, 20, 20);
    const QString time = footerTime(laidOutAt);
    direct::Writer writer(title);

    std::vector<direct::Grid> grids;
    for (const Table &table : body) {
        direct::Grid grid{table.shares, tableLines, {}};
        for (const TableLine &line : table.lines) {
            direct::Row row;
            row.fill = line.fill;
            for (const TableCell &cell : line.cells)
                row.cells.push_back(
                    {q(cell.text, cell.size, cell.bold), cell.align, table.padding});
            grid.rows.push_back(std::move(row));
        }
        grids.push_back(std::move(grid));
    }

    int index = 0;
    size_t next = 0;
    size_t nextRow = 0;
    std::vector<std::vector<double>> heights(grids.size());
    do {
        direct::Sheet sheet(writer, page, margins);
        const std::vector<direct::RowItem> footer{
            {q(u"Orvane"_s, 8), std::nullopt, true, TextAlign::center},
            {q(u"Page No: "_s + QString::number(index + 1), 8), std::nullopt, true,
             TextAlign::center},
            {q(time, 8), std::nullopt, true, TextAlign::center}};
        const double bottom = std::max(0.0, sheet.height() - sheet.rowHeight(footer));
        if (index == 0) {
            sheet.centred(q(head.business, 12, true));
            sheet.centred(q(head.location, 10, true));
            sheet.centred(q(head.address, 9));
            sheet.centred(q(u"Ph: +"_s + head.contact, 9));
            sheet.centred(Run{u"GST/UIN:"_s + head.gstin, Style::of({{}, 7})});
            sheet.gap(5);
            sheet.centred(q(title, 10, true));
            sheet.gap(10);
            if (sheet.y() > bottom + 0.01)
                return std::nullopt;
        }
        while (next < grids.size()) {
            direct::Grid &grid = grids[next];
            if (heights[next].empty() && !grid.rows.empty())
                heights[next] = sheet.rowHeights(grid);
            const std::vector<double> &h = heights[next];
            if (h.size() != grid.rows.size())
                return std::nullopt;
            if (grid.rows.empty()) {
                ++next;
                continue;
            }
            double used = 0;
            size_t last = nextRow;
            while (last < h.size() && sheet.y() + used + h[last] <= bottom + 0.01)
                used += h[last++];
            if (last == nextRow) {
                // No row fits what is left: a fresh page has more room; a row taller than a
                // whole page is the layout layer's to cut.
                if (sheet.y() > 0)
                    break;
                return std::nullopt;
            }
            direct::Grid slice{grid.shares, grid.lines, {}};
            slice.rows.assign(grid.rows.begin() + qsizetype(nextRow),
                              grid.rows.begin() + qsizetype(last));
            sheet.table(slice);
            nextRow = last;
            if (nextRow < grid.rows.size())
                break;
            nextRow = 0;
            ++next;
        }
        sheet.moveTo(bottom);
        sheet.row(footer, MainAxisAlignment::start);
        if (!sheet.drawable())
            return std::nullopt;
        ++index;
    } while (next < grids.size());
    return writer.finish();
}

} // namespace

std::optional<QByteArray> drawDirectly(const Letterhead &head, const QString &title,
                                       const std::vector<Table> &body, const QString &family,
                                       const QDateTime &laidOutAt)
{
    return drawn(head, title, body, family, laidOutAt);
}

QByteArray write(const Letterhead &head, const QString &title, const std::vector<Table> &body,
                 const QString &family, const QDateTime &laidOutAt)
{
    if (std::optional<QByteArray> bytes = drawn(head, title, body, family, laidOutAt))
        return std::move(*bytes);
    std::vector<pdf::ElementPtr> elements;
    elements.reserve(body.size());
    for (const Table &table : body)
        elements.push_back(tableElement(table, family));
    return document(head, title, std::move(elements), family, laidOutAt).write();
}

} // namespace statement_pdf
