#pragma once

#include "app/data/models/sale_model.h"
#include "app/utils/formatting.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The texts of a sale's tax blocks on a version-2 invoice: the GST breakup by rate and the
// HSN/SAC tax table. The layout elements are built from these, so what a page reads is decided
// here alone.
namespace design_studio {

struct GstBreakupLine
{
    QString caption;
    QString amount;

    bool operator==(const GstBreakupLine &) const = default;
};

// One SGST and one CGST line per rate inside one state ("LGST"), one IGST line per rate across
// states ("IGST"), nothing for any other treatment. Rates are grouped where they first occur;
// `titleSuffix` follows the SGST/CGST captions, `valueSuffix` every amount.
QList<GstBreakupLine> gstBreakupLines(const std::optional<sale_model::TaxData> &taxData,
                                      const QString &titleSuffix, const QString &valueSuffix);

// The summary rows a tax table shows on page `pageNo`: the rows of the summary page
// `pageNo` − `itemPageCount`, or every row on a roll.
QList<sale_model::TaxIdSummary> taxTableWindow(const std::optional<sale_model::TaxData> &taxData,
                                               int pageNo, int itemPageCount, int hsnLinePerPage,
                                               bool roll);

// The number form of the amounts: two decimals, or grouped by thousands on version-1 sales.
using AmountText = QString (*)(double);

// Header, row and totals texts of the paged tax table. Inside one state (`isLocal`) the tax
// splits into central and state halves: code, taxable value, central rate, central amount,
// state rate, state amount, total tax; otherwise code, taxable value, rate, amount, total tax.
QStringList taxTableRow(const sale_model::TaxIdSummary &row, bool isLocal,
                        AmountText amount = formatting::twoDecimals);
QStringList taxTableTotals(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                           AmountText amount = formatting::twoDecimals);

// The compact roll table: "HSN/SAC", "SGST", "CGST", total inside one state; "HSN/SAC", "IGST",
// total across states, so integrated tax never sits under a central-tax title. With
// `keepsStateColumn` the "SGST" column stays, empty, across states too.
QStringList rollTaxTableHeader(bool isLocal, bool keepsStateColumn = false);
QStringList rollTaxTableRow(const sale_model::TaxIdSummary &row, bool isLocal,
                            AmountText amount = formatting::twoDecimals,
                            bool keepsStateColumn = false);
QStringList rollTaxTableTotals(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                               AmountText amount = formatting::twoDecimals,
                               bool keepsStateColumn = false);

} // namespace design_studio
