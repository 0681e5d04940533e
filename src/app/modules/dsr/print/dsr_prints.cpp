#include "app/modules/dsr/print/dsr_prints.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/sales_report/document_report/document_report_print.h"

#include "app/session/session_state.h"
#include "app/utils/escpos/esc_pos_encoder.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace dsr_print {

namespace {

QString amount(double value)
{
    return formatting::twoDecimals(value);
}

QString dateOf(const SaleModel &sale, const QString &format)
{
    return sale.saleDate.isValid() ? sale.saleDate.toLocal().dateTime().toString(format)
                                   : QString();
}

} // namespace

Head sessionHead()
{
    // The statements' letterhead, and the currency the receipt's "INR:" line is named by.
    statement_pdf::Letterhead letter = statementLetterhead();
    Head head;
    head.business = std::move(letter.business);
    head.location = std::move(letter.location);
    head.address = std::move(letter.address);
    head.contact = std::move(letter.contact);
    head.gstin = std::move(letter.gstin);
    head.logo = std::move(letter.logo);
    if (const SessionState *session = SessionState::instance())
        if (const std::optional<QString> shortName = session->currency().shortName)
            head.currency = *shortName;
    return head;
}

QByteArray posReceipt(const Content &content)
{
    const dsr_summaries::Report &r = *content.report;
    const dsr_summaries::Totals &t = r.totals;
    EscPosEncoder pos(PosPaperSize::Mm80);
    const auto style = [](bool bold, PosAlign align, int size = 1) {
        PosTextStyle s;
        s.bold = bold;
        s.align = align;
        s.height = size;
        s.width = size;
        s.font = PosFont::B;
        return s;
    };
    const PosTextStyle plain = style(false, PosAlign::Left);
    const auto column = [](int width, QString text, PosTextStyle s) {
        return PosColumn{width, std::move(text), s};
    };
    QByteArray out;
    out += pos.text(content.head.business, style(true, PosAlign::Center, 2));
    out += pos.feed(1);
    out += pos.text(content.head.address, style(false, PosAlign::Center));
    out += pos.text(u"Ph: "_s + content.head.contact, style(false, PosAlign::Center));
    out += pos.row({column(3, u"GST/UIN:"_s, style(true, PosAlign::Center)),
                    column(9, content.head.gstin, plain)});
    out += pos.rule();
    out += pos.text(u"SALES REPORT"_s, style(false, PosAlign::Center));
    out += pos.rule();
    out += pos.row(
        {column(2, u"From"_s, style(true, PosAlign::Left)), column(10, content.from, plain)});
    out +=
        pos.row({column(2, u"To"_s, style(true, PosAlign::Left)), column(10, content.to, plain)});
    out += pos.rule();
    const PosTextStyle head = style(true, PosAlign::Left);
    const PosTextStyle headRight = style(true, PosAlign::Right);
    out += pos.row({column(4, u"Date"_s, head), column(3, u"Invoice No"_s, head),
                    column(2, u"Discount"_s, headRight), column(3, u"Total"_s, headRight)});
    out += pos.rule();
    const PosTextStyle right = style(false, PosAlign::Right);
    for (const SaleModel &sale : r.sales)
        out += pos.row({column(4, dateOf(sale, u"dd-MM-yyyy"_s), plain),
                        column(3, sale.invoiceNo.value_or(QString()), plain),
                        column(2, amount(sale.discount), plain),
                        column(3, amount(sale.finalTotal), right)});
    out += pos.rule();
    out += pos.text(u"Total Sales: "_s + QString::number(r.sales.size()),
                    style(false, PosAlign::Center));
    out += pos.text(u"Sub Total (exc-discount): "_s + amount(t.grandTotal - t.discount),
                    style(false, PosAlign::Center));
    out += pos.rule();
    out += pos.row({column(3, QString(), plain), column(3, u"Discount:  "_s, right),
                    column(6, amount(t.discount), right)});
    const QString money = content.head.currency + u':';
    const PosTextStyle figure = style(true, PosAlign::Right, 2);
    out += pos.row({column(3, QString(), plain), column(3, u"Total (SR): "_s, right),
                    column(6, money + amount(t.returnGrandTotal), figure)});
    out += pos.row({column(3, QString(), plain), column(3, u"Total (S): "_s, headRight),
                    column(6, money + amount(t.grandTotal), figure)});
    out += pos.row({column(3, QString(), plain), column(3, u"(S-SR): "_s, headRight),
                    column(6, money + amount(t.grandTotal - t.returnGrandTotal), figure)});
    out += pos.rule();
    out += pos.cut();
    return out;
}

QByteArray rollPdf(const Content &content)
{
    using namespace pdf;
    const dsr_summaries::Report &r = *content.report;
    const dsr_summaries::Totals &t = r.totals;
    const auto style = [](double size, bool bold = false) { return TextStyle{{}, size, bold}; };
    const auto line = [](QString s, TextStyle st, TextAlign a = TextAlign::center) {
        return text(std::move(s), std::move(st), a);
    };
    // Longer than the page is wide: a dashed line edge to edge, whatever the printer's width.
    const auto rule = [&] {
        auto dashes = line(QString(112, u'-') + u' ', style(12), TextAlign::right);
        dashes->softWrap = false;
        return row({dashes}, MainAxisAlignment::end);
    };
    const auto tableOf = [](std::vector<double> shares) {
        auto table = std::make_shared<Table>();
        for (double share : shares)
            table->columnWidths.push_back(ColumnWidth::relative(share));
        return table;
    };
    const auto cells = [&](const QStringList &texts, const std::vector<TextAlign> &aligns,
                           double size) {
        TableRow row;
        for (qsizetype i = 0; i < texts.size(); ++i)
            row.cells.emplace_back(line(texts[i], style(size), aligns[std::size_t(i)]));
        return row;
    };
    const std::vector<TextAlign> billAligns{TextAlign::left, TextAlign::right, TextAlign::right,
                                            TextAlign::right};
    std::vector<ElementPtr> body;
    body.push_back(line(content.head.business, style(12, true)));
    body.push_back(line(content.head.address, style(10)));
    body.push_back(line(u"Ph:+"_s + content.head.contact, style(10)));
    body.push_back(line(u"GST/UIN:"_s + content.head.gstin, style(10)));
    body.push_back(rule());
    body.push_back(line(u"SALES REPORT"_s, style(12)));
    body.push_back(rule());
    body.push_back(row({line(u"From:  "_s + content.from, style(10), TextAlign::left),
                        line(u"To:  "_s + content.to, style(10), TextAlign::right)},
                       MainAxisAlignment::spaceBetween));
    body.push_back(rule());
    auto heads = tableOf({3, 2, 2, 2});
    heads->rows.push_back(
        cells({u"Date"_s, u"Invoice No"_s, u"Discount"_s, u"Total"_s}, billAligns, 10));
    body.push_back(heads);
    body.push_back(rule());
    auto bills = tableOf({3, 2, 2, 2});
    for (const SaleModel &sale : r.sales)
        bills->rows.push_back(
            cells({dateOf(sale, u"dd-MM-yyyy"_s), sale.invoiceNo.value_or(QString()),
                   amount(sale.discount), amount(sale.finalTotal)},
                  billAligns, 10));
    body.push_back(bills);
    body.push_back(rule());
    auto sums = tableOf({5, 2, 2});
    sums->rows.push_back(cells({u"Total Sales: "_s + QString::number(r.sales.size()),
                                u"Sub Total (exc-discount)"_s, amount(t.grandTotal - t.discount)},
                               {TextAlign::left, TextAlign::right, TextAlign::right}, 10));
    body.push_back(sums);
    body.push_back(rule());
    const auto figure = [&](const QString &label, const QString &value, TextStyle st) {
        return row({line(label + value, st, TextAlign::right)}, MainAxisAlignment::end);
    };
    const QString money = content.head.currency + u':';
    body.push_back(figure(u"Discount:  "_s, amount(t.discount), style(8)));
    body.push_back(figure(u"Total (SR): "_s, money + amount(t.returnGrandTotal), style(11, true)));
    body.push_back(figure(u"Total (S): "_s, money + amount(t.grandTotal), style(11, true)));
    body.push_back(
        figure(u"(S-SR): "_s, money + amount(t.grandTotal - t.returnGrandTotal), style(11, true)));
    body.push_back(rule());

    MultiPage page;
    page.format = PageFormat::roll80().withMargins(QMarginsF(0, 0, 25, 0));
    page.body = std::move(body);
    Document document;
    document.title = u"Sales Report"_s;
    document.addMultiPage(std::move(page));
    return document.write();
}

std::optional<double> parseFontSize(const QString &text)
{
    return document_report::parseFontSize(text);
}

namespace {

using namespace pdf;

struct A4Sheet
{
    QString family;
    double header = 8; // column titles and the footer
    double body = 7;   // cells

    TextStyle q(double size) const { return TextStyle{family, size}; }
};

// The sales table's columns in their fixed order: the option that shows it, its title, its
// cell, and whether the cell is set a point smaller (dates and numbers that run long).
struct SaleColumn
{
    QString option;
    QString title;
    std::function<QString(const SaleModel &, qsizetype serial)> cell;
    bool smaller = false;
};

const QList<SaleColumn> &saleColumns()
{
    static const QList<SaleColumn> columns{
        {u"S.No"_s, u"S/n"_s, [](const SaleModel &, qsizetype n) { return QString::number(n); }},
        {u"Date"_s, u"Date"_s,
         [](const SaleModel &s, qsizetype) { return dateOf(s, u"dd-MM-yyyy h:mm AP"_s); }, true},
        {u"Invoice No"_s, u"Invoice No"_s,
         [](const SaleModel &s, qsizetype) { return s.invoiceNo.value_or(QString()); }, true},
        {u"Customer"_s, u"Customer"_s,
         [](const SaleModel &s, qsizetype) {
             return s.customer ? s.customer->name.value_or(QString()) : QString();
         }},
        {u"Taxable Value"_s, u"Taxable Amount"_s,
         [](const SaleModel &s, qsizetype) { return amount(s.taxableValue); }},
        {u"Tax Amount"_s, u"Tax Amount"_s,
         [](const SaleModel &s, qsizetype) { return amount(s.taxValue); }},
        {u"Discount Amount"_s, u"Discount Amount"_s,
         [](const SaleModel &s, qsizetype) { return amount(s.discount); }},
        {u"Total Amount"_s, u"Total Amount"_s,
         [](const SaleModel &s, qsizetype) { return amount(s.finalTotal); }},
        {u"Quantity"_s, u"Quantity"_s,
         [](const SaleModel &s, qsizetype) { return amount(dsr_summaries::quantityOf(s)); }},
    };
    return columns;
}

const BorderSide lines = statement_pdf::tableLines;

double positionWidth(qsizetype position)
{
    return position == 0 ? 1 : position == 3 ? 3 : 2;
}

// One block of the sales table: its title row, then the given sales numbered on from `first`.
ElementPtr saleBlock(const A4Sheet &sheet, const QList<const SaleColumn *> &shown,
                     const QList<SaleModel> &sales, qsizetype from, qsizetype count)
{
    auto table = std::make_shared<Table>();
    table->lines = lines;
    table->headerRows = 1;
    for (qsizetype i = 0; i < shown.size(); ++i)
        table->columnWidths.push_back(ColumnWidth::relative(positionWidth(i)));
    TableRow titles;
    for (const SaleColumn *c : shown) {
        const double inset = c->option == u"S.No" ? 3 : 0;
        titles.cells.emplace_back(text(c->title, sheet.q(sheet.header), TextAlign::center),
                                  QMarginsF(inset, inset, inset, inset));
    }
    table->rows.push_back(std::move(titles));
    for (qsizetype i = from; i < from + count; ++i) {
        TableRow row;
        for (const SaleColumn *c : shown)
            row.cells.emplace_back(text(c->cell(sales[i], i + 1),
                                        sheet.q(c->smaller ? sheet.body - 1 : sheet.body),
                                        TextAlign::left),
                                   QMarginsF(2, 2, 2, 2));
        table->rows.push_back(std::move(row));
    }
    return table;
}

PageFormat pageFormat()
{
    return statement_pdf::a4Page();
}

// The width the body's blocks are laid out in.
Constraints width()
{
    const PageFormat page = pageFormat();
    return Constraints{0, page.width - page.margins.left() - page.margins.right(), 0, infinity};
}

ElementPtr footerOf(const A4Sheet &sheet, int pageIndex = 0, const QString &time = u"0"_s)
{
    return statement_pdf::pageFooter(sheet.family, sheet.header, pageIndex, time);
}

// A summary block: its heading, then a table of one title row over its value rows.
void summary(std::vector<ElementPtr> &body, double room, const A4Sheet &sheet,
             const QString &heading, const QStringList &titles,
             const QList<QList<ElementPtr>> &values, std::vector<double> shares = {})
{
    auto table = std::make_shared<Table>();
    table->lines = lines;
    for (qsizetype i = 0; i < titles.size(); ++i)
        table->columnWidths.push_back(
            ColumnWidth::relative(shares.empty() ? 2 : shares[std::size_t(i)]));
    TableRow head;
    for (const QString &title : titles)
        head.cells.emplace_back(text(title, sheet.q(sheet.header), TextAlign::center),
                                QMarginsF(3, 3, 3, 3));
    table->rows.push_back(std::move(head));
    for (const QList<ElementPtr> &cells : values) {
        TableRow row;
        for (const ElementPtr &cell : cells)
            row.cells.emplace_back(cell, QMarginsF(5, 5, 5, 5));
        table->rows.push_back(std::move(row));
    }
    // Kept whole, as a summary read across a page break is easily misread, unless it is
    // taller than a page (hundreds of products): then it breaks between rows rather than be
    // cut off.
    auto block = column({text(heading, sheet.q(9)), sizedBox(std::nullopt, 5), table},
                        MainAxisAlignment::start, CrossAxisAlignment::stretch);
    if (block->layout(width()).height() <= room) {
        body.push_back(block);
        return;
    }
    table->headerRows = 1;
    body.push_back(text(heading, sheet.q(9)));
    body.push_back(sizedBox(std::nullopt, 5));
    body.push_back(table);
}

} // namespace

QList<SaleTableColumn> saleTableColumns(const QStringList &chosen)
{
    QList<SaleTableColumn> result;
    for (const SaleColumn &c : saleColumns())
        if (chosen.contains(c.option))
            result.append({c.title, positionWidth(result.size())});
    return result;
}

QByteArray a4Pdf(const Content &content, const A4Options &options, const QDateTime &laidOutAt)
{
    A4Sheet sheet;
    sheet.family = statement_pdf::questrialFamily();
    if (sheet.family.isEmpty())
        return {};
    sheet.body = options.fontSize;
    sheet.header = options.fontSize + 1;
    const dsr_summaries::Report &r = *content.report;
    const dsr_summaries::Totals &t = r.totals;
    const auto chosen = [&options](const QString &table) { return options.tables.contains(table); };
    const auto value = [&sheet](const QString &s) {
        return text(s, sheet.q(sheet.body), TextAlign::center);
    };
    const auto gap = [] { return sizedBox(std::nullopt, 5); };

    std::vector<ElementPtr> body;
    std::vector<ElementPtr> top;
    if (!content.head.logo.isEmpty())
        top.push_back(image(content.head.logo, std::nullopt, 30));
    top.push_back(text(content.head.business, sheet.q(12), TextAlign::center));
    top.push_back(text(content.head.location, sheet.q(10), TextAlign::center));
    top.push_back(text(content.head.address, sheet.q(9), TextAlign::center));
    top.push_back(text(u"Ph: +"_s + content.head.contact, sheet.q(9), TextAlign::center));
    top.push_back(text(u"GST/UIN:"_s + content.head.gstin, TextStyle{{}, 7}, TextAlign::center));
    top.push_back(gap());
    top.push_back(text(u"SALES REPORT"_s, TextStyle{}, TextAlign::center));
    top.push_back(row({text(u"From:  "_s + content.from, TextStyle{{}, 7}, TextAlign::left),
                       text(u"To:  "_s + content.to, TextStyle{{}, 7}, TextAlign::right)},
                      MainAxisAlignment::spaceBetween));
    auto rule = std::make_shared<Box>();
    rule->height = 0.5;
    rule->width = infinity;
    rule->decoration.fill = statement_pdf::tableLines.color;
    rule->margin = QMarginsF(0, 7.75, 0, 7.75);
    top.push_back(rule);
    top.push_back(text(u"Invoices"_s, sheet.q(9), TextAlign::left));
    top.push_back(gap());
    body.push_back(column(std::move(top), MainAxisAlignment::start, CrossAxisAlignment::stretch));

    // What a page holds under its margins and above its footer.
    const double room = pageFormat().height - 40 - footerOf(sheet)->layout(width()).height();
    if (chosen(u"Sales Table"_s)) {
        QList<const SaleColumn *> shown;
        for (const SaleColumn &c : saleColumns())
            if (options.saleColumns.contains(c.option))
                shown.append(&c);
        const qsizetype n = shown.isEmpty() ? 0 : r.sales.size();
        // A block starts a new page rather than break, unless it is taller than a page (a large
        // font): then it breaks between rows, its title row heading each part, so nothing is
        // cut off.
        const auto whole = [&room](ElementPtr block) -> ElementPtr {
            if (block->layout(width()).height() > room)
                return block;
            return column({block}, MainAxisAlignment::start, CrossAxisAlignment::stretch);
        };
        // Without a column there is no table to print: the heading stands alone.
        if (!shown.isEmpty())
            body.push_back(whole(
                saleBlock(sheet, shown, r.sales, 0, std::min<qsizetype>(n, firstBlockSales))));
        for (qsizetype from = firstBlockSales; from < n; from += laterBlockSales)
            body.push_back(whole(saleBlock(sheet, shown, r.sales, from,
                                           std::min<qsizetype>(laterBlockSales, n - from))));
    }
    body.push_back(gap());
    if (chosen(u"Total Table"_s))
        summary(body, room, sheet, u"Total"_s,
                {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount"_s,
                 u"Total Quantity"_s},
                {{value(amount(t.taxable)), value(amount(t.tax)), value(amount(t.discount)),
                  value(amount(t.grandTotal)), value(amount(t.quantity))}});
    body.push_back(gap());
    if (chosen(u"Sale Return Table"_s))
        summary(body, room, sheet, u"Sale Return"_s,
                {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount (SR)"_s},
                {{value(amount(t.returnTaxable)), value(amount(t.returnTax)),
                  value(amount(t.returnDiscount)), value(amount(t.returnGrandTotal))}});
    body.push_back(gap());
    if (chosen(u"Final Table"_s))
        summary(body, room, sheet, u"Final"_s,
                {u"Total Sales"_s, u"Total Sale Return"_s, u"Final"_s},
                {{value(amount(t.grandTotal)), value(amount(t.returnGrandTotal)),
                  value(amount(t.grandTotal - t.returnGrandTotal))}});
    body.push_back(gap());
    if (chosen(u"Payment Wise Table"_s)) {
        QList<QList<ElementPtr>> rows;
        for (const auto &[account, paid] : r.accountWise)
            rows.append({value(account), value(amount(paid))});
        rows.append({value(u"DUE"_s), value(amount(t.due))});
        summary(body, room, sheet, u"Payment Wise (Sales)"_s, {u"Account"_s, u"Amount"_s}, rows);
    }
    body.push_back(gap());
    if (chosen(u"Item Wise Table"_s)) {
        QList<QList<ElementPtr>> rows;
        for (const dsr_summaries::ItemWise &item : r.itemWise.items) {
            QString qty = amount(item.qty);
            if (item.returnQty > 0)
                qty += u" - "_s + amount(item.returnQty);
            QString sold = amount(item.amount);
            if (item.returnAmount > 0)
                sold += u" - "_s + amount(item.returnAmount);
            rows.append({column({value(item.name), value(item.sku)}), value(qty), value(sold)});
        }
        summary(body, room, sheet, u"Item Wise (Summary)"_s,
                {u"Item"_s, u"Quantity"_s, u"Amount"_s}, rows, {4, 3, 3});
    }

    MultiPage pages;
    pages.format = pageFormat();
    pages.body = std::move(body);
    const QString time = statement_pdf::footerTime(laidOutAt);
    pages.footer = [sheet, time](int page, int) { return footerOf(sheet, page, time); };
    Document document;
    document.title = u"Sales Report"_s;
    document.compressStreams = false;
    document.addMultiPage(std::move(pages));
    return document.write();
}

} // namespace dsr_print
