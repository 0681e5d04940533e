#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"

using namespace Qt::StringLiterals;

namespace hsn_pdf {

using namespace legacy_pdf;
using Entry = sale_model::TaxIdSummary;

// What the sale and purchase page layouts differ in.
struct Look
{
    QString (*amount)(double);
    double gridWidth;
    double codeFlex;
    bool bottomSide; // body rows frame their bottom too
    pdf::TextAlign codeAlign;
    QString totalTitle;
};

const Look saleLook{&formatting::money, 0.5, 2, false, pdf::TextAlign::center, u"Total "_s};
const Look purchaseLook{&formatting::twoDecimals, 1, 3, true, pdf::TextAlign::left, u"Total"_s};

struct Styles
{
    pdf::TextStyle head;
    pdf::TextStyle item;
    QColor headFill;
    TemplateWidgetModel itemNode;
    QMarginsF itemPadding;
};

Styles currentStyles()
{
    const SharedTableStyles &shared = sharedTableStyles();
    Styles s;
    s.head.size = shared.taxTableHeadStyle.size.value_or(10);
    s.head.color = templateColor(shared.taxTableHeadStyle.color, Qt::black);
    s.head.bold = shared.taxTableHeadBold.value_or(false);
    s.item.size = shared.taxTableItemStyle.size.value_or(10);
    s.item.color = templateColor(shared.taxTableItemStyle.color, Qt::black);
    s.item.bold = shared.taxTableItemBold.value_or(false);
    s.headFill = templateColor(shared.taxTableHeadStyle.fillColor, QColor(Qt::white));
    s.itemNode = shared.taxTableItemStyle;
    s.itemPadding = cellPadding(shared.taxTableItemStyle);
    return s;
}

pdf::BorderSide black(double width)
{
    return pdf::BorderSide{width, Qt::black};
}

pdf::ElementPtr centred(const QString &content, const pdf::TextStyle &style)
{
    return pdf::text(content, style, pdf::TextAlign::center);
}

std::vector<pdf::ColumnWidth> widths(std::initializer_list<double> shares)
{
    std::vector<pdf::ColumnWidth> w;
    for (double share : shares)
        w.push_back(pdf::ColumnWidth::relative(share));
    return w;
}

// "Central Tax" over a two-column "Rate" | "Amount" table.
pdf::ElementPtr groupHeader(const QString &title, const Styles &styles, double gridWidth)
{
    auto rateAmount = std::make_shared<pdf::Table>();
    rateAmount->columnWidths = widths({1, 1});
    rateAmount->lines = black(gridWidth);
    pdf::TableRow row;
    row.cells.emplace_back(centred(u"Rate"_s, styles.head));
    row.cells.emplace_back(centred(u"Amount"_s, styles.head));
    rateAmount->rows.push_back(std::move(row));
    return pdf::column({centred(title, styles.head), rateAmount}, pdf::MainAxisAlignment::start,
                       pdf::CrossAxisAlignment::stretch);
}

QList<Entry> slice(const QList<Entry> &all, int pageNumber, int itemPageCount, int linesPerPage)
{
    const qsizetype start = qsizetype(linesPerPage) * std::max(pageNumber - itemPageCount, 0);
    if (start >= all.size())
        return {};
    return all.mid(start, linesPerPage);
}

QString rate(std::optional<double> percentage, double divisor)
{
    return formatting::plainNumber(percentage.value_or(0) / divisor) + u'%';
}

// Header table over body table. Inside one state the tax is two halves, central and state;
// otherwise one integrated amount.
pdf::ElementPtr pageLayout(const sale_model::TaxData &data, bool intraState,
                           const QList<Entry> &entries, const Look &look)
{
    const Styles styles = currentStyles();
    const auto amount = [&look](double value) { return look.amount(value); };

    auto head = std::make_shared<pdf::Table>();
    head->lines = black(look.gridWidth);
    pdf::TableRow headRow;
    headRow.decoration.fill = styles.headFill;
    headRow.cells.emplace_back(centred(u"HSN/SAC"_s, styles.head));
    headRow.cells.emplace_back(centred(u"Taxable value"_s, styles.head));
    if (intraState) {
        head->columnWidths = widths({look.codeFlex, 1, 2, 2, 1});
        headRow.cells.emplace_back(groupHeader(u"Central Tax"_s, styles, look.gridWidth));
        headRow.cells.emplace_back(groupHeader(u"State Tax"_s, styles, look.gridWidth));
    } else {
        head->columnWidths = widths({look.codeFlex, 1, 2, 1});
        headRow.cells.emplace_back(groupHeader(u"Integrated Tax"_s, styles, look.gridWidth));
    }
    headRow.cells.emplace_back(centred(u"Total\nTax Amount"_s, styles.head));
    head->rows.push_back(std::move(headRow));

    auto body = std::make_shared<pdf::Table>();
    body->lines = black(look.gridWidth);
    body->columnWidths = intraState ? widths({look.codeFlex, 1, 1, 1, 1, 1, 1})
                                    : widths({look.codeFlex, 1, 1, 1, 1});
    pdf::Decoration frame;
    frame.top = side(styles.itemNode, styles.itemNode.topBorder.value_or(false));
    frame.left = side(styles.itemNode, styles.itemNode.leftBorder.value_or(false));
    frame.right = side(styles.itemNode, styles.itemNode.rightBorder.value_or(false));
    if (look.bottomSide)
        frame.bottom = side(styles.itemNode, styles.itemNode.bottomBorder.value_or(false));
    for (const Entry &entry : entries) {
        const double tax = entry.taxAmount.value_or(0);
        pdf::TableRow row;
        row.decoration = frame;
        row.cells.emplace_back(
            pdf::text(entry.taxId.value_or(QString()), styles.item, look.codeAlign),
            styles.itemPadding);
        row.cells.emplace_back(centred(amount(entry.taxableAmount.value_or(0)), styles.item));
        if (intraState) {
            row.cells.emplace_back(centred(rate(entry.taxPercentage, 2), styles.item));
            row.cells.emplace_back(centred(amount(tax / 2), styles.item));
            row.cells.emplace_back(centred(
                formatting::twoDecimals(entry.taxPercentage.value_or(0) / 2) + u'%', styles.item));
            row.cells.emplace_back(centred(amount(tax / 2), styles.item));
        } else {
            row.cells.emplace_back(centred(rate(entry.taxPercentage, 1), styles.item));
            row.cells.emplace_back(centred(amount(tax), styles.item));
        }
        row.cells.emplace_back(centred(amount(tax), styles.item));
        body->rows.push_back(std::move(row));
    }

    // The document's own totals, never a sum of the rows shown.
    const double totalTax = data.totalTaxAmount.value_or(0);
    pdf::TableRow total;
    total.cells.emplace_back(pdf::text(look.totalTitle, styles.item, pdf::TextAlign::right),
                             styles.itemPadding);
    total.cells.emplace_back(centred(amount(data.totalTaxableAmount.value_or(0)), styles.item));
    if (intraState) {
        for (int half = 0; half < 2; ++half) {
            total.cells.emplace_back(centred(QString(), styles.item));
            total.cells.emplace_back(centred(amount(totalTax / 2), styles.item));
        }
    } else {
        total.cells.emplace_back(centred(QString(), styles.item));
        total.cells.emplace_back(centred(amount(totalTax), styles.item));
    }
    total.cells.emplace_back(centred(amount(totalTax), styles.item));
    body->rows.push_back(std::move(total));

    return pdf::column({head, body}, pdf::MainAxisAlignment::start,
                       pdf::CrossAxisAlignment::center);
}

// Every entry in one table on a roll. Tax outside one state stands under "IGST", the SGST
// column empty, and the total row totals it there too.
pdf::ElementPtr rollLayout(const sale_model::TaxData &data, bool intraState)
{
    const Styles styles = currentStyles();
    auto table = std::make_shared<pdf::Table>();
    table->lines = black(0.5);
    table->columnWidths = widths({3, 2, 2, 2});

    pdf::TableRow head;
    head.decoration.fill = styles.headFill;
    for (const QString &title :
         {u"HSN/SAC"_s, u"SGST"_s, intraState ? u"CGST"_s : u"IGST"_s, u"Total\nTax Amount"_s})
        head.cells.emplace_back(centred(title, styles.item));
    table->rows.push_back(std::move(head));

    for (const Entry &entry : data.taxIdSummary) {
        const double tax = entry.taxAmount.value_or(0);
        pdf::TableRow row;
        row.cells.emplace_back(pdf::text(entry.taxId.value_or(QString()) + u" @"_s +
                                             formatting::plainNumber(entry.taxPercentage) + u'%',
                                         styles.item, pdf::TextAlign::left),
                               styles.itemPadding);
        row.cells.emplace_back(
            centred(intraState ? formatting::money(tax / 2) : QString(), styles.item));
        row.cells.emplace_back(centred(formatting::money(intraState ? tax / 2 : tax), styles.item));
        row.cells.emplace_back(centred(formatting::money(tax), styles.item));
        table->rows.push_back(std::move(row));
    }

    const double totalTax = data.totalTaxAmount.value_or(0);
    pdf::TableRow total;
    total.cells.emplace_back(pdf::text(u"Total"_s, styles.item, pdf::TextAlign::right),
                             styles.itemPadding);
    total.cells.emplace_back(
        centred(intraState ? formatting::money(totalTax / 2) : QString(), styles.item));
    total.cells.emplace_back(
        centred(formatting::money(intraState ? totalTax / 2 : totalTax), styles.item));
    total.cells.emplace_back(centred(formatting::money(totalTax), styles.item));
    table->rows.push_back(std::move(total));

    return pdf::column({table}, pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::center);
}

} // namespace hsn_pdf

pdf::ElementPtr TemplateHelper::taxTable(const std::optional<sale_model::TaxData> &taxData,
                                         bool intraState, int pageNumber, int itemPageCount,
                                         int linesPerPage, const QString &pageFormat)
{
    const sale_model::TaxData data = taxData.value_or(sale_model::TaxData());
    if (legacy_pdf::isRoll(pageFormat))
        return hsn_pdf::rollLayout(data, intraState);
    if (linesPerPage <= 0)
        linesPerPage = 10;
    return hsn_pdf::pageLayout(
        data, intraState,
        hsn_pdf::slice(data.taxIdSummary, pageNumber, itemPageCount, linesPerPage),
        hsn_pdf::saleLook);
}

pdf::ElementPtr TemplateHelper::taxTablePurchase(const std::optional<sale_model::TaxData> &taxData,
                                                 bool intraState, int pageNumber, int itemPageCount,
                                                 int linesPerPage)
{
    const sale_model::TaxData data = taxData.value_or(sale_model::TaxData());
    if (linesPerPage <= 0)
        linesPerPage = 10;
    return hsn_pdf::pageLayout(
        data, intraState,
        hsn_pdf::slice(data.taxIdSummary, pageNumber, itemPageCount, linesPerPage),
        hsn_pdf::purchaseLook);
}
