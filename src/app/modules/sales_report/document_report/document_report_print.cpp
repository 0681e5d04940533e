#include "app/modules/sales_report/document_report/document_report_print.h"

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

struct Sheet
{
    QString family;
    double head = 8; // head rows and the footer
    double body = 7; // cells and values

    TextStyle q(double size, bool bold = false) const { return TextStyle{family, size, bold}; }
};

ElementPtr gap()
{
    return sizedBox(std::nullopt, 5);
}

ElementPtr centred(QString content, TextStyle style)
{
    return text(std::move(content), std::move(style), TextAlign::center);
}

std::shared_ptr<Table> gridOf(const std::vector<double> &shares)
{
    auto table = std::make_shared<Table>();
    table->lines = statement_pdf::tableLines;
    for (double share : shares)
        table->columnWidths.push_back(ColumnWidth::relative(share));
    return table;
}

TableRow headRow(const Sheet &sheet, const QStringList &titles, double inset)
{
    TableRow row;
    for (const QString &title : titles)
        row.cells.emplace_back(centred(title, sheet.q(sheet.head)),
                               QMarginsF(inset, inset, inset, inset));
    return row;
}

TableRow valueRow(std::vector<TableCell> cells)
{
    TableRow row;
    row.cells = std::move(cells);
    row.alignment = CellAlignment::top;
    return row;
}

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

ElementPtr pageHeader(const Sheet &sheet, const statement_pdf::Letterhead &head,
                      const QByteArray &logo, const PrintTexts &texts,
                      const SummaryFigures &figures)
{
    std::vector<ElementPtr> lines;
    if (!logo.isEmpty())
        lines.push_back(image(logo, std::nullopt, 30));
    lines.push_back(centred(head.location, sheet.q(12, true)));
    lines.push_back(centred(head.address, sheet.q(9)));
    lines.push_back(centred(u"Ph: +"_s + head.contact, sheet.q(9)));
    if (!head.gstin.isEmpty())
        lines.push_back(centred(u"GST/UIN:"_s + head.gstin, TextStyle{{}, 7}));
    lines.push_back(gap());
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
void invoiceTables(std::vector<ElementPtr> &body, const Sheet &sheet, const PrintSnapshot &s,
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
        auto table = gridOf(shares);
        if (first) {
            TableRow heads;
            for (qsizetype c : shown) {
                const double inset = c == 0 ? 3 : 0;
                heads.cells.emplace_back(centred(all[c].second, sheet.q(sheet.head)),
                                         QMarginsF(inset, inset, inset, inset));
            }
            table->rows.push_back(std::move(heads));
            first = false;
        }
        for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
            std::vector<TableCell> cells;
            for (qsizetype c : shown) {
                const bool smaller = c == 1 || c == 2;
                cells.emplace_back(text(invoiceCell(s.invoices[i], c, i + 1),
                                        sheet.q(smaller ? sheet.body - 1 : sheet.body),
                                        TextAlign::left),
                                   QMarginsF(2, 2, 2, 2));
            }
            table->rows.push_back(valueRow(std::move(cells)));
        }
        body.push_back(table);
    }
}

// A summary block: its title, a gap, one table of a head row over its value rows.
void summaryBlock(std::vector<ElementPtr> &body, const Sheet &sheet, const QString &title,
                  const QStringList &heads, const QList<QStringList> &values)
{
    auto table = gridOf(std::vector<double>(std::size_t(heads.size()), 1));
    table->rows.push_back(headRow(sheet, heads, 3));
    for (const QStringList &line : values) {
        std::vector<TableCell> cells;
        for (const QString &value : line)
            cells.emplace_back(centred(value, sheet.q(sheet.body)), QMarginsF(5, 5, 5, 5));
        table->rows.push_back(valueRow(std::move(cells)));
    }
    body.push_back(centred(title, sheet.q(9)));
    body.push_back(gap());
    body.push_back(table);
}

QString withReturn(double value, double returned)
{
    return returned > 0 ? amountText(value) + u" - "_s + amountText(returned) : amountText(value);
}

// Items in tables of 35 whatever the invoices' choice; only the first has the heads.
constexpr qsizetype itemsPerTable = 35;

void itemTables(std::vector<ElementPtr> &body, const Sheet &sheet, const QList<SummaryItem> &items)
{
    bool first = true;
    for (const statement_pdf::Piece &piece : statement_pdf::pieces(items.size(), itemsPerTable)) {
        auto table = gridOf({1, 4, 3, 3});
        if (first) {
            table->rows.push_back(
                headRow(sheet, {u"S.No."_s, u"Item"_s, u"Quantity"_s, u"Amount"_s}, 3));
            first = false;
        }
        const QMarginsF inset(5, 5, 5, 5);
        for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
            const SummaryItem &item = items[i];
            const TextStyle style = sheet.q(sheet.body);
            std::vector<TableCell> cells;
            cells.emplace_back(text(QString::number(i + 1), style, TextAlign::left), inset);
            cells.emplace_back(
                column({text(item.name.isEmpty() ? u"N/A"_s : item.name, style, TextAlign::left),
                        text(item.sku, style, TextAlign::left)},
                       MainAxisAlignment::start, CrossAxisAlignment::stretch),
                inset);
            cells.emplace_back(centred(withReturn(item.qty, item.returnQty), style), inset);
            cells.emplace_back(centred(withReturn(item.amount, item.returnAmount), style), inset);
            table->rows.push_back(valueRow(std::move(cells)));
        }
        body.push_back(table);
    }
}

} // namespace

pdf::Document a4Document(const PrintSnapshot &s, const PrintTexts &texts, const QString &family)
{
    Sheet sheet{family, s.options.fontSize + 1, s.options.fontSize};
    const auto chosen = [&s](const QString &table) { return s.options.tables.contains(table); };
    const Totals &d = s.figures.documents;
    const Totals &r = s.figures.returns;

    std::vector<ElementPtr> body;
    body.push_back(centred(u"Invoices"_s, sheet.q(9)));
    body.push_back(gap());
    if (!s.invoices.isEmpty() && chosen(texts.documentTable))
        invoiceTables(body, sheet, s, texts);
    body.push_back(gap());
    if (chosen(u"Total Table"_s))
        summaryBlock(body, sheet, u"Total"_s,
                     {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount"_s,
                      u"Total Quantity"_s},
                     {{amountText(d.taxable), amountText(d.tax), amountText(d.discount),
                       amountText(d.total), amountText(d.quantity)}});
    body.push_back(gap());
    if (chosen(texts.returnTable))
        summaryBlock(body, sheet, texts.returnTitle,
                     {u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount (SR)"_s},
                     {{amountText(r.taxable), amountText(r.tax), amountText(r.discount),
                       amountText(r.total)}});
    body.push_back(gap());
    if (chosen(u"Final Table"_s))
        summaryBlock(body, sheet, u"Final"_s, texts.finals,
                     {{amountText(d.total), amountText(r.total), amountText(d.total - r.total)}});
    body.push_back(gap());
    if (chosen(u"Payment Wise Table"_s)) {
        QList<QStringList> rows;
        for (const auto &[account, paid] : s.figures.accountWise)
            rows.append({account, amountText(paid)});
        rows.append({u"DUE"_s, amountText(d.due)});
        summaryBlock(body, sheet, texts.paymentWise, {u"Account"_s, u"Amount"_s}, rows);
    }
    body.push_back(gap());
    if (chosen(u"Item Wise Table"_s)) {
        body.push_back(centred(u"Item Wise (Summary)"_s, sheet.q(9)));
        body.push_back(gap());
        itemTables(body, sheet, s.figures.items);
    }

    MultiPage pages;
    pages.format = statement_pdf::a4Page();
    pages.body = std::move(body);
    const QByteArray logo = usableLogo(s.head.logo);
    pages.header = [sheet, head = s.head, logo, texts, figures = s.figures](int, int) {
        return pageHeader(sheet, head, logo, texts, figures);
    };
    const QString time = statement_pdf::footerTime(s.printedAt);
    pages.footer = [sheet, time](int page, int) {
        return statement_pdf::pageFooter(sheet.family, sheet.head, page, time);
    };
    Document document;
    document.title = texts.documentTitle;
    document.compressStreams = false;
    document.addMultiPage(std::move(pages));
    return document;
}

QByteArray a4Pdf(const PrintSnapshot &snapshot, const PrintTexts &texts)
{
    const QString family = statement_pdf::questrialFamily();
    if (family.isEmpty())
        return {};
    return a4Document(snapshot, texts, family).write();
}

} // namespace document_report
