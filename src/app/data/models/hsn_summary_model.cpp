#include "app/data/models/hsn_summary_model.h"

#include <QHash>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace hsn_summary {

namespace {

// The figures of one item line of a sale that counts, written into `row`.
void addLine(HsnSummaryModel &row, const SaleModel &sale, const sale_model::ItemLine &line)
{
    const std::optional<ProductModel> &product = line.product;
    double rate = 0;
    if (product && product->taxScheme && product->taxScheme->value)
        rate = *product->taxScheme->value;
    const double quantity = line.quantity;
    // The invoice's own figure: the product's rate may have changed since it was made.
    const double tax =
        line.itemTax != 0 ? line.itemTax : line.unitPriceExcTax * quantity * rate / 100;

    row.hsn = product && product->taxId ? *product->taxId : u"Missing"_s;
    row.type = product && product->type ? *product->type : u"N/A"_s;
    row.totalQuantity = quantity;
    row.totalTaxableAmount = line.unitPriceExcTax * quantity;
    row.taxRate = rate;
    // Only counted sales come here, so the treatment is one of the two.
    if (sale.taxData && sale.taxData->taxTreatment == u"IGST"_s) {
        row.totalIGST = tax;
    } else {
        row.totalCGST = tax / 2;
        row.totalSGST = tax / 2;
    }
    row.totalTaxAmount = tax;
    row.finalAmount = line.unitPriceIncTax * quantity;
}

HsnSummaryModel lineRow(const SaleModel &sale, const sale_model::ItemLine &line)
{
    HsnSummaryModel row;
    addLine(row, sale, line);
    return row;
}

template<typename F>
void forEachLine(const QList<SaleModel> &sales, F f)
{
    for (const SaleModel &sale : sales) {
        if (!isGstSale(sale) || !sale.itemLines)
            continue;
        for (const sale_model::ItemLine &line : *sale.itemLines)
            f(sale, line);
    }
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
        for (const sale_model::ItemLine &line : *sale.itemLines) {
            HsnSummaryModel &row = rows.emplace_back(own);
            addLine(row, sale, line);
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
    QList<HsnSummaryModel> rows;
    QHash<std::pair<QString, double>, qsizetype> rowOf;
    forEachLine(sales, [&](const SaleModel &sale, const sale_model::ItemLine &line) {
        HsnSummaryModel add = lineRow(sale, line);
        const std::pair<QString, double> key(*add.hsn, add.taxRate);
        const auto found = rowOf.constFind(key);
        if (found == rowOf.cend()) {
            rowOf.insert(key, rows.size());
            rows.append(std::move(add));
            return;
        }
        HsnSummaryModel &row = rows[*found];
        row.totalQuantity += add.totalQuantity;
        row.totalTaxableAmount += add.totalTaxableAmount;
        row.totalCGST += add.totalCGST;
        row.totalSGST += add.totalSGST;
        row.totalIGST += add.totalIGST;
        row.totalTaxAmount += add.totalTaxAmount;
        row.finalAmount += add.finalAmount;
    });
    return rows;
}

} // namespace hsn_summary
