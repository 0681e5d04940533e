#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"

#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

const QList<sale_model::TaxIdSummary> &rowsOf(const std::optional<sale_model::TaxData> &taxData)
{
    static const QList<sale_model::TaxIdSummary> none;
    return taxData ? taxData->taxIdSummary : none;
}

double totalTax(const std::optional<sale_model::TaxData> &taxData)
{
    return taxData ? taxData->totalTaxAmount.value_or(0) : 0;
}

double totalTaxable(const std::optional<sale_model::TaxData> &taxData)
{
    return taxData ? taxData->totalTaxableAmount.value_or(0) : 0;
}

QString rate(double value)
{
    return formatting::plainNumber(value) + u'%';
}

} // namespace

QList<GstBreakupLine> gstBreakupLines(const std::optional<sale_model::TaxData> &taxData,
                                      const QString &titleSuffix, const QString &valueSuffix)
{
    const QString treatment = taxData ? taxData->taxTreatment.value_or(QString()) : QString();
    const bool local = treatment == u"LGST"_s;
    if (!local && treatment != u"IGST"_s)
        return {};
    struct Group
    {
        double rate;
        std::vector<double> amounts;
    };
    std::vector<Group> groups;
    for (const sale_model::TaxIdSummary &row : rowsOf(taxData)) {
        const double r = row.taxPercentage.value_or(0);
        auto group = std::ranges::find(groups, r, &Group::rate);
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{r, {}});
        group->amounts.push_back(row.taxAmount.value_or(0));
    }
    QList<GstBreakupLine> lines;
    for (const Group &group : groups) {
        const double amount = decimal_sum::sum(group.amounts);
        if (local) {
            const QString half = formatting::twoDecimals(amount / 2) + valueSuffix;
            const QString r = formatting::plainNumber(group.rate / 2);
            lines.append({u"SGST @"_s + r + u'%' + titleSuffix, half});
            lines.append({u"CGST @"_s + r + u'%' + titleSuffix, half});
        } else {
            lines.append({u"IGST @"_s + formatting::plainNumber(group.rate) + u'%',
                          formatting::twoDecimals(amount) + valueSuffix});
        }
    }
    return lines;
}

QList<sale_model::TaxIdSummary> taxTableWindow(const std::optional<sale_model::TaxData> &taxData,
                                               int pageNo, int itemPageCount, int hsnLinePerPage,
                                               bool roll)
{
    const QList<sale_model::TaxIdSummary> &rows = rowsOf(taxData);
    if (roll)
        return rows;
    // A page count below 1 or a page before the summary pages has no window of its own; both
    // are taken as the first window rather than read outside the list.
    const qsizetype perPage = std::max(hsnLinePerPage, 1);
    const qsizetype from = perPage * std::max(pageNo - itemPageCount, 0);
    if (from >= rows.size())
        return {};
    return rows.mid(from, perPage);
}

QStringList taxTableRow(const sale_model::TaxIdSummary &row, bool isLocal, AmountText amount)
{
    const double tax = row.taxAmount.value_or(0);
    const double r = row.taxPercentage.value_or(0);
    QStringList cells{row.taxId.value_or(QString()), amount(row.taxableAmount.value_or(0))};
    if (isLocal)
        cells << rate(r / 2) << amount(tax / 2) << formatting::twoDecimals(r / 2) + u'%'
              << amount(tax / 2);
    else
        cells << rate(r) << amount(tax);
    cells << amount(tax);
    return cells;
}

QStringList taxTableTotals(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                           AmountText amount)
{
    const double tax = totalTax(taxData);
    QStringList cells{u"Total "_s, amount(totalTaxable(taxData))};
    if (isLocal)
        cells << QString() << amount(tax / 2) << QString() << amount(tax / 2);
    else
        cells << QString() << amount(tax);
    cells << amount(tax);
    return cells;
}

QStringList rollTaxTableHeader(bool isLocal, bool keepsStateColumn)
{
    if (isLocal)
        return {u"HSN/SAC"_s, u"SGST"_s, u"CGST"_s, u"Total\nTax Amount"_s};
    if (keepsStateColumn)
        return {u"HSN/SAC"_s, u"SGST"_s, u"IGST"_s, u"Total\nTax Amount"_s};
    return {u"HSN/SAC"_s, u"IGST"_s, u"Total\nTax Amount"_s};
}

namespace {

QStringList rollCells(const QString &first, double tax, bool isLocal, AmountText amount,
                      bool keepsStateColumn)
{
    if (isLocal)
        return {first, amount(tax / 2), amount(tax / 2), amount(tax)};
    if (keepsStateColumn)
        return {first, QString(), amount(tax), amount(tax)};
    return {first, amount(tax), amount(tax)};
}

} // namespace

QStringList rollTaxTableRow(const sale_model::TaxIdSummary &row, bool isLocal, AmountText amount,
                            bool keepsStateColumn)
{
    const QString code =
        row.taxId.value_or(QString()) + u" @"_s + rate(row.taxPercentage.value_or(0));
    return rollCells(code, row.taxAmount.value_or(0), isLocal, amount, keepsStateColumn);
}

QStringList rollTaxTableTotals(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                               AmountText amount, bool keepsStateColumn)
{
    return rollCells(u"Total"_s, totalTax(taxData), isLocal, amount, keepsStateColumn);
}

} // namespace design_studio
