#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"

#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

pdf::ElementPtr centred(const QString &content, const pdf::TextStyle &style)
{
    return pdf::text(content, style, pdf::TextAlign::center);
}

std::shared_ptr<pdf::Table> tableOf(std::initializer_list<double> shares, pdf::BorderSide lines)
{
    auto table = std::make_shared<pdf::Table>();
    for (const double share : shares)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(share));
    table->lines = lines;
    return table;
}

// Centred texts, the first cell replaced by `first`.
pdf::TableRow textRow(const QStringList &cells, const pdf::TextStyle &style, pdf::TableCell first)
{
    pdf::TableRow row;
    for (const QString &cell : cells)
        row.cells.emplace_back(centred(cell, style));
    row.cells.front() = std::move(first);
    return row;
}

// A tax title over its "Rate" and "Amount" columns.
pdf::ElementPtr taxTitle(const QString &title, const QMarginsF &titlePadding, pdf::BorderSide lines,
                         const HsnPageLook &look)
{
    auto rateAndAmount = tableOf({1, 1}, lines);
    pdf::TableRow row;
    row.cells.emplace_back(centred(u"Rate"_s, look.headerText));
    row.cells.emplace_back(centred(u"Amount"_s, look.headerText));
    rateAndAmount->rows.push_back(std::move(row));
    if (!look.paddedTaxTitles)
        return pdf::column({centred(title, look.headerText), rateAndAmount},
                           pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::stretch);
    return pdf::column({pdf::padded(centred(title, look.headerText), titlePadding), rateAndAmount});
}

// Across states with the state columns kept: empty state cells before the total.
QStringList withStateColumns(QStringList cells, bool isLocal, const HsnPageLook &look)
{
    if (!isLocal && look.keepsStateColumns)
        cells.insert(cells.size() - 1, 2, QString());
    return cells;
}

pdf::ElementPtr header(bool isLocal, const HsnPageLook &look)
{
    if (look.keepsStateColumns)
        isLocal = true;
    auto table = isLocal ? tableOf({look.codeShare, 1, 2, 2, 1}, look.headerLines)
                         : tableOf({look.codeShare, 1, 2, 1}, look.headerLines);
    pdf::TableRow row;
    row.decoration.fill = look.headerFill;
    row.cells.emplace_back(centred(u"HSN/SAC"_s, look.headerText), look.headerPadding);
    row.cells.emplace_back(centred(u"Taxable value"_s, look.headerText), look.headerPadding);
    if (isLocal) {
        row.cells.emplace_back(
            taxTitle(u"Central Tax"_s, look.headerPadding, look.localTaxTitleLines, look));
        row.cells.emplace_back(taxTitle(u"State Tax"_s, {}, look.localTaxTitleLines, look));
    } else {
        row.cells.emplace_back(
            taxTitle(u"Integrated Tax"_s, {}, look.integratedTaxTitleLines, look));
    }
    row.cells.emplace_back(centred(u"Total\nTax Amount"_s, look.headerText));
    table->rows.push_back(std::move(row));
    return table;
}

} // namespace

pdf::ElementPtr hsnPageTable(const QList<sale_model::TaxIdSummary> &window,
                             const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                             const HsnPageLook &look)
{
    auto body = isLocal || look.keepsStateColumns
                    ? tableOf({look.codeShare, 1, 1, 1, 1, 1, 1}, look.bodyLines)
                    : tableOf({look.codeShare, 1, 1, 1, 1}, look.bodyLines);
    pdf::TextStyle totalTitle = look.itemText;
    totalTitle.bold = totalTitle.bold || look.totalTitleBold;
    for (const sale_model::TaxIdSummary &entry : window) {
        pdf::TableRow row =
            textRow(withStateColumns(taxTableRow(entry, isLocal, look.amount), isLocal, look),
                    look.itemText,
                    {pdf::text(entry.taxId.value_or(QString()), look.itemText, look.codeAlign),
                     look.codePadding});
        row.decoration = look.entryFrame;
        body->rows.push_back(std::move(row));
    }
    body->rows.push_back(textRow(
        withStateColumns(taxTableTotals(taxData, isLocal, look.amount), isLocal, look),
        look.itemText,
        {pdf::text(look.totalTitle, totalTitle, pdf::TextAlign::right), look.totalPadding}));
    return pdf::column({header(isLocal, look), body}, pdf::MainAxisAlignment::start,
                       pdf::CrossAxisAlignment::center);
}

pdf::ElementPtr hsnRollTable(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                             const HsnRollLook &look)
{
    const bool four = isLocal || look.keepsStateColumn;
    auto table = four ? tableOf({3, 2, 2, 2}, pdf::BorderSide{0.5, Qt::black})
                      : tableOf({3, 2, 2}, pdf::BorderSide{0.5, Qt::black});
    const QStringList titles = rollTaxTableHeader(isLocal, look.keepsStateColumn);
    pdf::TableRow header =
        textRow(titles, look.text, {centred(titles.front(), look.text), look.headerPadding});
    header.decoration.fill = look.headerFill;
    table->rows.push_back(std::move(header));
    static const QList<sale_model::TaxIdSummary> none;
    for (const sale_model::TaxIdSummary &entry : taxData ? taxData->taxIdSummary : none) {
        const QStringList cells =
            rollTaxTableRow(entry, isLocal, look.amount, look.keepsStateColumn);
        const QString code = look.blankMissingRate && !entry.taxPercentage
                                 ? entry.taxId.value_or(QString()) + u" @%"_s
                                 : cells.front();
        table->rows.push_back(
            textRow(cells, look.text,
                    {pdf::text(code, look.text, pdf::TextAlign::left), look.codePadding}));
    }
    table->rows.push_back(
        textRow(rollTaxTableTotals(taxData, isLocal, look.amount, look.keepsStateColumn), look.text,
                {pdf::text(u"Total"_s, look.text, pdf::TextAlign::right), look.totalPadding}));
    return pdf::column({table}, pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::center);
}

} // namespace design_studio
