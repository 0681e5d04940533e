#include "app/modules/sales_report/document_report/document_report_print.h"

#include "app/utils/pdf/direct_sheet.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QImage>
#include <QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace document_report {

std::optional<double> parseFontSize(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // At 1 or below the cells set a point smaller would have no size at all.
    if (!ok || !std::isfinite(value) || value <= 1)
        return std::nullopt;
    return value;
}

std::optional<int> parseItemsPerPage(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

QList<std::pair<QString, QString>> invoiceColumns(const PrintTexts &texts)
{
    return {{u"S.No"_s, u"S/n"_s},
            {u"Date"_s, u"Date"_s},
            {u"Invoice No"_s, u"Invoice No"_s},
            {texts.party, texts.party},
            {u"Taxable Value"_s, u"Taxable Amount"_s},
            {u"Tax Amount"_s, u"Tax Amount"_s},
            {u"Discount Amount"_s, u"Discount Amount"_s},
            {u"Total Amount"_s, u"Total Amount"_s},
            {u"Quantity"_s, u"Quantity"_s}};
}

namespace {

using namespace pdf;

// The document's body as texts and tables, before either writer sets it: the layout layer, or
// the pages drawn straight into the file (far quicker, where nothing needs more than it can do).
struct Line
{
    QString text;
    double size = 7;
    TextAlign align = TextAlign::center;
    QMarginsF padding;
    std::optional<QString> below = std::nullopt; // a second line, aligned alike
};

struct Row
{
    std::vector<Line> cells;
    CellAlignment alignment = CellAlignment::middle;
};

struct Block
{
    enum Kind { title, gap, table } kind = gap;
    QString text;
    std::vector<double> shares;
    std::vector<Row> rows;
};

struct Sizes
{
    double head = 8; // head rows and the footer
    double body = 7; // cells and values
};

Block titleOf(QString text)
{
    return {Block::title, std::move(text), {}, {}};
}

Block gapOf()
{
    return {};
}

Row headRow(const Sizes &sizes, const QStringList &titles, double inset)
{
    Row row;
    for (const QString &title : titles)
        row.cells.push_back({title, sizes.head, TextAlign::center, {inset, inset, inset, inset}});
    return row;
}

double positionShare(qsizetype position)
{
    return position == 0 ? 1 : position == 3 ? 3 : 2;
}

QString invoiceCell(const PrintedInvoice &invoice, qsizetype column, qsizetype serial)
{
    switch (column) {
    case 0: return QString::number(serial);
    case 1: return invoice.date;
    case 2: return invoice.invoiceNo;
    case 3: return invoice.party;
    case 4: return amountText(invoice.taxable);
    case 5: return amountText(invoice.tax);
    case 6: return amountText(invoice.discount);
    case 7: return amountText(invoice.total);
    default: return amountText(invoice.quantity);
    }
}

// The invoices in tables of `per` rows, numbered on across them; only the first has the heads.
void invoiceTables(std::vector<Block> &body, const Sizes &sizes, const PrintSnapshot &s,
                   const PrintTexts &texts)
{
    const QList<std::pair<QString, QString>> all = invoiceColumns(texts);
    QList<qsizetype> shown;
    for (qsizetype c = 0; c < all.size(); ++c)
        if (s.options.headers.contains(all[c].first))
            shown.append(c);
    if (shown.isEmpty())
        return;
    std::vector<double> shares;
    for (qsizetype i = 0; i < shown.size(); ++i)
        shares.push_back(positionShare(i));
    bool first = true;
    for (const statement_pdf::Piece &piece :
         statement_pdf::pieces(s.invoices.size(), s.options.itemsPerPage)) {
        Block table{Block::table, {}, shares, {}};
        if (first) {
            Row heads;
            for (qsizetype c : shown) {
                const double inset = c == 0 ? 3 : 0;
                heads.cells.push_back(
                    {all[c].second, sizes.head, TextAlign::center, {inset, inset, inset, inset}});
            }
            table.rows.push_back(std::move(heads));
            first = false;
        }
        for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
            Row row;
            row.alignment = CellAlignment::top;
            for (qsizetype c : shown) {
                const bool smaller = c == 1 || c == 2;
                row.cells.push_back({invoiceCell(s.invoices[i], c, i + 1),
                                     smaller ? sizes.body - 1 : sizes.body, TextAlign::left,
                                     QMarginsF(2, 2, 2, 2)});
            }
            table.rows.push_back(std::move(row));
        }
        body.push_back(std::move(table));
    }
}

// A summary block: its title, a gap, one table of a head row over its value rows.
void summaryBlock(std::vector<Block> &body, const Sizes &sizes, const QString &title,
                  const QStringList &heads, const QList<QStringList> &values)
{
    Block table{Block::table, {}, std::vector<double>(std::size_t(heads.size()), 1), {}};
    table.rows.push_back(headRow(sizes, heads, 3));
    for (const QStringList &line : values) {
        Row row;
        row.alignment = CellAlignment::top;
        for (const QString &value : line)
            row.cells.push_back({value, sizes.body, TextAlign::center, QMarginsF(5, 5, 5, 5)});
        table.rows.push_back(std::move(row));
    }
    body.push_back(titleOf(title));
    body.push_back(gapOf());
    body.push_back(std::move(table));
}

QString withReturn(double value, double returned)
{
    return returned > 0 ? amountText(value) + u" - "_s + amountText(returned) : amountText(value);
}

// Items in tables of 35 whatever the invoices' choice; only the first has the heads.
constexpr qsizetype itemsPerTable = 35;

void itemTables(std::vector<Block> &body, const Sizes &sizes, const QList<SummaryItem> &items)
{
    bool first = true;
    const QMarginsF inset(5, 5, 5, 5);
    for (const statement_pdf::Piece &piece : statement_pdf::pieces(items.size(), itemsPerTable)) {
        Block table{Block::table, {}, {1, 4, 3, 3}, {}};
        if (first) {
            table.rows.push_back(
                headRow(sizes, {u"S.No."_s, u"Item"_s, u"Quantity"_s, u"Amount"_s}, 3));
            first = false;
        }
        for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
            const SummaryItem &item = items[i];
            Row row;
            row.alignment = CellAlignment::top;
            row.cells.push_back({QString::number(i + 1), sizes.body, TextAlign::left, inset});
            row.cells.push_back({item.name.isEmpty() ? u"N/A"_s : item.name, sizes.body,
                                 TextAlign::left, inset, item.sku});
            row.cells.push_back(
                {withReturn(item.qty, item.returnQty), sizes.body, TextAlign::center, inset});
            row.cells.push_back(
                {withReturn(item.amount, item.returnAmount), sizes.body, TextAlign::center, inset});
            table.rows.push_back(std::move(row));
        }
        body.push_back(std::move(table));
    }
}

std::vector<Block> bodyOf(const PrintSnapshot &s, const PrintTexts &texts, const Sizes &sizes)
{
    const auto chosen = [&s](const QString &table) { return s.options.tables.contains(table); };
    const Totals &d = s.figures.documents;
    const Totals &r = s.figures.returns;
    std::vector<Block> body;
    body.push_back(titleOf(u"Invoices"_s));
    body.push_back(gapOf());
    if (!s.invoices.isEmpty() && chosen(texts.documentTable))
        invoiceTables(body, sizes, s, texts);
    body.push_back(gapOf());
    if (chosen(u"Total Table"_s))
        summaryBlock(body, sizes, u"Total"_s,
                     {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount"_s,
                      u"Total Quantity"_s},
                     {{amountText(d.taxable), amountText(d.tax), amountText(d.discount),
                       amountText(d.total), amountText(d.quantity)}});
    body.push_back(gapOf());
    if (chosen(texts.returnTable))
        summaryBlock(body, sizes, texts.returnTitle,
                     {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount (SR)"_s},
                     {{amountText(r.taxable), amountText(r.tax), amountText(r.discount),
                       amountText(r.total)}});
    body.push_back(gapOf());
    if (chosen(u"Final Table"_s))
        summaryBlock(body, sizes, u"Final"_s, texts.finals,
                     {{amountText(d.total), amountText(r.total), amountText(d.total - r.total)}});
    body.push_back(gapOf());
    if (chosen(u"Payment Wise Table"_s)) {
        QList<QStringList> rows;
        for (const auto &[account, paid] : s.figures.accountWise)
            rows.append({account, amountText(paid)});
        rows.append({u"DUE"_s, amountText(d.due)});
        summaryBlock(body, sizes, texts.paymentWise, {u"Account"_s, u"Amount"_s}, rows);
    }
    body.push_back(gapOf());
    if (chosen(u"Item Wise Table"_s)) {
        body.push_back(titleOf(u"Item Wise (Summary)"_s));
        body.push_back(gapOf());
        itemTables(body, sizes, s.figures.items);
    }
    return body;
}

constexpr double titleSize = 9;
constexpr double gapHeight = 5;

// A logo that is not an image would leave the writer nothing to draw: the page goes without it.
QByteArray usableLogo(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    if (QImage::fromData(bytes).isNull()) {
        qWarning("report print: the logo is not an image; printed without it");
        return {};
    }
    return bytes;
}

ElementPtr centred(QString content, TextStyle style)
{
    return text(std::move(content), std::move(style), TextAlign::center);
}

ElementPtr pageHeader(const QString &family, const statement_pdf::Letterhead &head,
                      const QByteArray &logo, const PrintTexts &texts,
                      const SummaryFigures &figures)
{
    std::vector<ElementPtr> lines;
    if (!logo.isEmpty())
        lines.push_back(image(logo, std::nullopt, 30));
    lines.push_back(centred(head.location, TextStyle{family, 12, true}));
    lines.push_back(centred(head.address, TextStyle{family, 9}));
    lines.push_back(centred(u"Ph: +"_s + head.contact, TextStyle{family, 9}));
    if (!head.gstin.isEmpty())
        lines.push_back(centred(u"GST/UIN:"_s + head.gstin, TextStyle{{}, 7}));
    lines.push_back(sizedBox(std::nullopt, gapHeight));
    lines.push_back(centred(texts.title, TextStyle{}));
    lines.push_back(row({text(u"From:  "_s + figures.from, TextStyle{{}, 7}, TextAlign::left),
                         text(u"To:  "_s + figures.to, TextStyle{{}, 7}, TextAlign::right)},
                        MainAxisAlignment::spaceBetween));
    auto rule = std::make_shared<Box>();
    rule->height = 0.5;
    rule->width = infinity;
    rule->decoration.fill = statement_pdf::tableLines.color;
    rule->margin = QMarginsF(0, 7.75, 0, 7.75);
    lines.push_back(rule);
    return column(std::move(lines), MainAxisAlignment::start, CrossAxisAlignment::stretch);
}

ElementPtr elementOf(const Block &block, const QString &family)
{
    if (block.kind == Block::title)
        return row({text(block.text, TextStyle{family, titleSize})}, MainAxisAlignment::center);
    if (block.kind == Block::gap)
        return sizedBox(std::nullopt, gapHeight);
    auto table = std::make_shared<Table>();
    table->lines = statement_pdf::tableLines;
    for (double share : block.shares)
        table->columnWidths.push_back(ColumnWidth::relative(share));
    for (const Row &line : block.rows) {
        TableRow row;
        row.alignment = line.alignment;
        for (const Line &cell : line.cells) {
            const TextStyle style{family, cell.size};
            ElementPtr child = text(cell.text, style, cell.align);
            if (cell.below)
                child = column({child, text(*cell.below, style, cell.align)},
                               MainAxisAlignment::start, CrossAxisAlignment::stretch);
            row.cells.emplace_back(child, cell.padding);
        }
        table->rows.push_back(std::move(row));
    }
    return table;
}

// The pages drawn straight into the file, each element placed where the layout layer places
// it; nothing when a part needs the layer (a logo, a cell that wraps, a letter from another
// face, a block taller than a page).
std::optional<QByteArray> drawn(const PrintSnapshot &s, const PrintTexts &texts,
                                const QString &family, const std::vector<Block> &body,
                                const Sizes &sizes)
{
    using direct::Run;
    using direct::Style;
    if (!s.head.logo.isEmpty())
        return std::nullopt;
    const auto q = [&family](QString text, double size, bool bold = false) {
        return Run{std::move(text), Style::of({family, size, bold})};
    };
    const auto plain = [](QString text, double size) {
        return Run{std::move(text), Style::of({{}, size})};
    };
    const PageFormat a4 = statement_pdf::a4Page();
    const QSizeF page(a4.width, a4.height);
    const QString time = statement_pdf::footerTime(s.printedAt);
    direct::Writer writer(texts.documentTitle);

    std::vector<direct::Grid> grids(body.size());
    for (size_t b = 0; b < body.size(); ++b) {
        if (body[b].kind != Block::table)
            continue;
        direct::Grid &grid = grids[b];
        grid.shares = body[b].shares;
        grid.lines = statement_pdf::tableLines;
        // Heads such as "Discount Amount" fill their column to a fraction of a point.
        grid.fitMargin = 1.0 / 64;
        for (const Row &line : body[b].rows) {
            direct::Row row;
            row.alignment = line.alignment;
            for (const Line &cell : line.cells) {
                direct::Cell drawnCell{q(cell.text, cell.size), cell.align, cell.padding};
                if (cell.below)
                    drawnCell.below = q(*cell.below, cell.size);
                row.cells.push_back(std::move(drawnCell));
            }
            grid.rows.push_back(std::move(row));
        }
    }
    const Run titleRun = q(QString(), titleSize);
    if (!titleRun.style.face)
        return std::nullopt;
    const double titleHeight = titleRun.style.face->lineHeight(titleSize);

    int index = 0;
    size_t next = 0;
    size_t nextRow = 0;
    std::vector<std::vector<double>> heights(body.size());
    do {
        direct::Sheet sheet(writer, page, a4.margins);
        const std::vector<direct::RowItem> footer{
            {q(u"Orvane"_s, sizes.head), std::nullopt, true, TextAlign::center},
            {q(u"Page No: "_s + QString::number(index + 1), sizes.head), std::nullopt, true,
             TextAlign::center},
            {q(time, sizes.head), std::nullopt, true, TextAlign::center}};
        sheet.centred(q(s.head.location, 12, true));
        sheet.centred(q(s.head.address, 9));
        sheet.centred(q(u"Ph: +"_s + s.head.contact, 9));
        if (!s.head.gstin.isEmpty())
            sheet.centred(plain(u"GST/UIN:"_s + s.head.gstin, 7));
        sheet.gap(gapHeight);
        sheet.centred(plain(texts.title, 12));
        sheet.row({{plain(u"From:  "_s + s.figures.from, 7), std::nullopt, false, TextAlign::left},
                   {plain(u"To:  "_s + s.figures.to, 7), std::nullopt, false, TextAlign::left}},
                  MainAxisAlignment::spaceBetween);
        sheet.bar(16, 0.5, statement_pdf::tableLines.color);
        const double top = sheet.y();
        const double bottom = std::max(top, sheet.height() - sheet.rowHeight(footer));
        while (next < body.size()) {
            const Block &block = body[next];
            if (block.kind != Block::table || block.rows.empty()) {
                const double height = block.kind == Block::title ? titleHeight
                                      : block.kind == Block::gap ? gapHeight
                                                                 : 0;
                if (sheet.y() + height > bottom + 0.01) {
                    if (sheet.y() > top)
                        break;
                    return std::nullopt;
                }
                if (block.kind == Block::title)
                    sheet.row({{q(block.text, titleSize), std::nullopt, false, TextAlign::left}},
                              MainAxisAlignment::center);
                else
                    sheet.gap(height);
                ++next;
                continue;
            }
            direct::Grid &grid = grids[next];
            if (heights[next].empty())
                heights[next] = sheet.rowHeights(grid);
            const std::vector<double> &h = heights[next];
            if (h.size() != grid.rows.size())
                return std::nullopt;
            double used = 0;
            size_t last = nextRow;
            while (last < h.size() && sheet.y() + used + h[last] <= bottom + 0.01)
                used += h[last++];
            if (last == nextRow) {
                if (sheet.y() > top)
                    break;
                return std::nullopt;
            }
            direct::Grid slice{grid.shares, grid.lines, {}, grid.fitMargin};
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
    } while (next < body.size());
    return writer.finish();
}

} // namespace

pdf::Document a4Document(const PrintSnapshot &s, const PrintTexts &texts, const QString &family)
{
    const Sizes sizes{s.options.fontSize + 1, s.options.fontSize};
    MultiPage pages;
    pages.format = statement_pdf::a4Page();
    for (const Block &block : bodyOf(s, texts, sizes))
        pages.body.push_back(elementOf(block, family));
    const QByteArray logo = usableLogo(s.head.logo);
    pages.header = [family, head = s.head, logo, texts, figures = s.figures](int, int) {
        return pageHeader(family, head, logo, texts, figures);
    };
    const QString time = statement_pdf::footerTime(s.printedAt);
    pages.footer = [family, size = sizes.head, time](int page, int) {
        return statement_pdf::pageFooter(family, size, page, time);
    };
    Document document;
    document.title = texts.documentTitle;
    document.compressStreams = false;
    document.addMultiPage(std::move(pages));
    return document;
}

std::optional<QByteArray> drawDirectly(const PrintSnapshot &snapshot, const PrintTexts &texts,
                                       const QString &family)
{
    const Sizes sizes{snapshot.options.fontSize + 1, snapshot.options.fontSize};
    return drawn(snapshot, texts, family, bodyOf(snapshot, texts, sizes), sizes);
}

QByteArray a4Pdf(const PrintSnapshot &snapshot, const PrintTexts &texts)
{
    const QString family = statement_pdf::questrialFamily();
    if (family.isEmpty())
        return {};
    if (std::optional<QByteArray> bytes = drawDirectly(snapshot, texts, family))
        return *bytes;
    return a4Document(snapshot, texts, family).write();
}

} // namespace document_report
