#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/sale_model.h"

#include <QHash>

#include <utility>

// One row of the HSN-wise tax reports, built from sales in memory; it has no reader. The
// decimals are never null. The writer gives the ten figures' keys, the IGST amount among them
// (a row sent on without it would lose an inter-state sale's tax); the sale's own fields are
// not written.
struct HsnSummaryModel
{
    std::optional<QString> hsn;  // the product's HSN/SAC code, "Missing" without one
    std::optional<QString> type; // the product's type, "N/A" without one
    double totalQuantity = 0;
    double totalTaxableAmount = 0;
    double taxRate = 0;
    double totalCGST = 0;
    double totalSGST = 0;
    double totalIGST = 0;
    double totalTaxAmount = 0;
    double finalAmount = 0;
    // Filled by the per-line report only.
    std::optional<QString> stateOfSupply;
    std::optional<QString> payments;
    std::optional<QString> voucherNo;
    std::optional<QString> partyName;
    std::optional<QString> partyGstin;
    std::optional<DateTimeValue> date;

    template<typename M = HsnSummaryModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("hsn", &M::hsn), field("type", &M::type),
                             field("totalQuantity", &M::totalQuantity),
                             field("totalTaxableAmount", &M::totalTaxableAmount),
                             field("taxRate", &M::taxRate), field("totalCGST", &M::totalCGST),
                             field("totalSGST", &M::totalSGST), field("totalIGST", &M::totalIGST),
                             field("totalTaxAmount", &M::totalTaxAmount),
                             field("finalAmount", &M::finalAmount));
    }
    boost::json::object toJson() const { return codec::write(*this); }
    friend bool operator==(const HsnSummaryModel &, const HsnSummaryModel &) = default;
};

namespace hsn_summary {

// Whether a sale counts in the HSN reports: tax treatment "IGST", or "LGST" under the GST mode.
bool isGstSale(const SaleModel &sale);

// A counted line's tax is the tax its invoice stored for the line ("item_tax"), or, where the
// line stored none, its taxable amount at its product's rate. The tax is split by the treatment
// that made the sale count: "LGST" half to CGST and half to SGST, "IGST" all to IGST, so the
// three always add up to the tax whatever the sale's own "gstType" says.

// One row per item line of every sale that counts, with the sale's own fields.
QList<HsnSummaryModel> hsnWiseRows(const QList<SaleModel> &sales);

// The same rows over sales and sale returns together: a return's quantity and figures are
// negative (its rate, HSN code and texts as they are), so each column adds up to the period's
// supplies net of what came back.
QList<HsnSummaryModel> taxSummaryRows(const QList<SaleModel> &sales);

// One row per HSN code and tax rate, in the order each first appears: lines of one code at
// different rates stay apart, so each row's tax adds up at its own rate. A row keeps the product
// type of its first line.
QList<HsnSummaryModel> hsnSummaryRows(const QList<SaleModel> &sales);

// The same rows added up a sale at a time, for a report that picks its sales out of a longer
// list (a month's out of the year's): the sales it adds are read in place, never copied.
class SummaryRows
{
public:
    // A sale that does not count adds nothing.
    void add(const SaleModel &sale);
    // The rows so far; the next sale added starts a summary of its own.
    QList<HsnSummaryModel> take();

private:
    QList<HsnSummaryModel> m_rows;
    QHash<std::pair<QString, double>, qsizetype> m_rowOf;
};

} // namespace hsn_summary
