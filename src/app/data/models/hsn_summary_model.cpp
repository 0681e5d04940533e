#include "app/data/models/hsn_summary_model.h"

#include <QHash>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace hsn_summary {

namespace {

double rateOf(const sale_model::ItemLine &line)
{
    const std::optional<ProductModel> &product = line.product;
    return product && product->taxScheme && product->taxScheme->value ? *product->taxScheme->value
                                                                      : 0;
}

// Whether a sale that counts is an inter-state supply: its tax then goes to IGST. Asked once a
// sale, not once a line (a text comparison for each of a year's lines).
bool isInterState(const SaleModel &sale)
{
    // Only counted sales come here, so the treatment is one of the two.
    return sale.taxData && sale.taxData->taxTreatment == u"IGST"_s;
}

// The figures of one item line of a sale that counts, written into `row`; its texts are left.
void addFigures(HsnSummaryModel &row, bool interState, const sale_model::ItemLine &line)
{
    const double rate = rateOf(line);
    const double quantity = line.quantity;
    // The invoice's own figure: the product's rate may have changed since it was made.
    const double tax =
        line.itemTax != 0 ? line.itemTax : line.unitPriceExcTax * quantity * rate / 100;

    row.totalQuantity = quantity;
    row.totalTaxableAmount = line.unitPriceExcTax * quantity;
    row.taxRate = rate;
    if (interState) {
        row.totalIGST = tax;
    } else {
        row.totalCGST = tax / 2;
        row.totalSGST = tax / 2;
    }
    row.totalTaxAmount = tax;
    row.finalAmount = line.unitPriceIncTax * quantity;
}

const QString &hsnOf(const sale_model::ItemLine &line)
{
    static const QString missing = u"Missing"_s;
    const std::optional<ProductModel> &product = line.product;
    return product && product->taxId ? *product->taxId : missing;
}

// The figures and texts of one item line of a sale that counts, written into `row`.
void addLine(HsnSummaryModel &row, bool interState, const sale_model::ItemLine &line)
{
    const std::optional<ProductModel> &product = line.product;
    row.hsn = hsnOf(line);
    row.type = product && product->type ? *product->type : u"N/A"_s;
    addFigures(row, interState, line);
}

} // namespace

bool isGstSale(const SaleModel &sale)
{
    if (!sale.taxData)
        return false;
    const std::optional<QString> &treatment = sale.taxData->taxTreatment;
    return treatment == u"IGST"_s || (sale.taxData->taxMode == u"GST"_s && treatment == u"LGST"_s);
}

namespace {

// The sale's own fields are made once per sale and shared by its lines' rows (a year holds
// a quarter of a million lines): each line then costs its figures, no texts of its own. With
// `returnsAgainst`, a sale return's figures are made negative, as a credit note takes its
// quantity, value and tax off the period's supplies.
QList<HsnSummaryModel> lineRows(const QList<SaleModel> &sales, bool returnsAgainst)
{
    qsizetype lines = 0;
    for (const SaleModel &sale : sales) {
        if (sale.itemLines && isGstSale(sale))
            lines += sale.itemLines->size();
    }
    QList<HsnSummaryModel> rows;
    rows.reserve(lines);
    for (const SaleModel &sale : sales) {
        if (!sale.itemLines || sale.itemLines->isEmpty() || !isGstSale(sale))
            continue;
        HsnSummaryModel own;
        const std::optional<AccountModel> &customer = sale.customer;
        const account_model::Address *address =
            customer && customer->address ? &*customer->address : nullptr;
        own.stateOfSupply = (address ? address->state.value_or(QString()) : QString()) + u" ("_s +
                            (address ? address->stateCode.value_or(QString()) : QString()) + u")"_s;
        QString payments;
        if (sale.paymentLines) {
            bool first = true;
            for (const TransactionModel &payment : *sale.paymentLines) {
                if (!std::exchange(first, false))
                    payments += u", "_s;
                payments += payment.name.value_or(QString());
            }
        }
        own.payments = std::move(payments);
        own.voucherNo = sale.invoiceNo;
        own.partyName = customer ? customer->name.value_or(QString()) : QString();
        own.partyGstin = customer ? customer->gstin.value_or(QString()) : QString();
        if (sale.saleDate.isValid())
            own.date = sale.saleDate;
        const bool against = returnsAgainst && sale.isSaleReturn;
        const bool interState = isInterState(sale);
        for (const sale_model::ItemLine &line : *sale.itemLines) {
            HsnSummaryModel &row = rows.emplace_back(own);
            addLine(row, interState, line);
            if (!against)
                continue;
            for (double *figure :
                 {&row.totalQuantity, &row.totalTaxableAmount, &row.totalCGST, &row.totalSGST,
                  &row.totalIGST, &row.totalTaxAmount, &row.finalAmount})
                *figure = -*figure;
        }
    }
    return rows;
}

} // namespace

QList<HsnSummaryModel> hsnWiseRows(const QList<SaleModel> &sales)
{
    return lineRows(sales, false);
}

QList<HsnSummaryModel> taxSummaryRows(const QList<SaleModel> &sales)
{
    return lineRows(sales, true);
}

QList<HsnSummaryModel> hsnSummaryRows(const QList<SaleModel> &sales)
{
    SummaryRows rows;
    for (const SaleModel &sale : sales)
        rows.add(sale);
    return rows.take();
}

void SummaryRows::add(const SaleModel &sale)
{
    if (!isGstSale(sale) || !sale.itemLines)
        return;
    const bool interState = isInterState(sale);
    for (const sale_model::ItemLine &line : *sale.itemLines) {
        const std::pair<QString, double> key(hsnOf(line), rateOf(line));
        const auto found = m_rowOf.constFind(key);
        if (found == m_rowOf.cend()) {
            m_rowOf.insert(key, m_rows.size());
            addLine(m_rows.emplace_back(), interState, line);
            continue;
        }
        // A line's own figures alone: its texts would only be copied to be dropped.
        HsnSummaryModel add;
        addFigures(add, interState, line);
        HsnSummaryModel &row = m_rows[*found];
        row.totalQuantity += add.totalQuantity;
        row.totalTaxableAmount += add.totalTaxableAmount;
        row.totalCGST += add.totalCGST;
        row.totalSGST += add.totalSGST;
        row.totalIGST += add.totalIGST;
        row.totalTaxAmount += add.totalTaxAmount;
        row.finalAmount += add.finalAmount;
    }
}

QList<HsnSummaryModel> SummaryRows::take()
{
    m_rowOf.clear();
    return std::exchange(m_rows, {});
}

} // namespace hsn_summary
