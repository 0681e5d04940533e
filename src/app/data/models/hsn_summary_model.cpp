#include "app/data/models/hsn_summary_model.h"

#include <QHash>
#include <QStringList>

#include <unordered_map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace hsn_summary {

namespace {

// The few HSN codes and product types of a period's lines, each held as one text. A row given
// the line's own text would count a reference in that line's product, which lies far off in
// memory, once when the row is made and once when it goes: with a quarter of a million rows
// those misses were a good part of the work. One text per code keeps its count where the loop
// touches it anyway.
class SharedTexts
{
public:
    const QString &of(const QString &text)
    {
        const auto found = m_texts.find(QStringView(text));
        if (found != m_texts.end())
            return found->second;
        QString kept = text; // the key views this copy's characters, which it shares
        const QStringView key(kept);
        return m_texts.emplace(key, std::move(kept)).first->second;
    }

private:
    struct Hash
    {
        size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    std::unordered_map<QStringView, QString, Hash> m_texts;
};

bool isIgst(const SaleModel &sale)
{
    return sale.taxData && sale.taxData->taxTreatment == u"IGST"_s;
}

// The figures of one item line of a sale that counts, written into `row`; `igst` is whether the
// treatment that made the sale count is "IGST" (only counted sales come here, so the treatment
// is one of the two).
void addLine(HsnSummaryModel &row, bool igst, const sale_model::ItemLine &line, SharedTexts &texts)
{
    const std::optional<ProductModel> &product = line.product;
    double rate = 0;
    if (product && product->taxScheme && product->taxScheme->value)
        rate = *product->taxScheme->value;
    const double quantity = line.quantity;
    // The invoice's own figure: the product's rate may have changed since it was made.
    const double tax =
        line.itemTax != 0 ? line.itemTax : line.unitPriceExcTax * quantity * rate / 100;

    row.hsn = product && product->taxId ? texts.of(*product->taxId) : u"Missing"_s;
    row.type = product && product->type ? texts.of(*product->type) : u"N/A"_s;
    row.totalQuantity = quantity;
    row.totalTaxableAmount = line.unitPriceExcTax * quantity;
    row.taxRate = rate;
    if (igst) {
        row.totalIGST = tax;
    } else {
        row.totalCGST = tax / 2;
        row.totalSGST = tax / 2;
    }
    row.totalTaxAmount = tax;
    row.finalAmount = line.unitPriceIncTax * quantity;
}

template<typename F>
void forEachLine(const QList<SaleModel> &sales, F f)
{
    for (const SaleModel &sale : sales) {
        if (!isGstSale(sale) || !sale.itemLines)
            continue;
        const bool igst = isIgst(sale);
        for (const sale_model::ItemLine &line : *sale.itemLines)
            f(igst, line);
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

// The sale's own fields are made once per sale and shared by its lines' rows (a year holds
// a quarter of a million lines): each line then costs its figures, no texts of its own. Whether
// a sale counts is read once: its tax block lies far from its lines in memory.
QList<HsnSummaryModel> hsnWiseRows(const QList<SaleModel> &sales)
{
    std::vector<const SaleModel *> counted;
    counted.reserve(size_t(sales.size()));
    qsizetype lines = 0;
    for (const SaleModel &sale : sales) {
        if (sale.itemLines && !sale.itemLines->isEmpty() && isGstSale(sale)) {
            counted.push_back(&sale);
            lines += sale.itemLines->size();
        }
    }
    QList<HsnSummaryModel> rows;
    rows.reserve(lines);
    SharedTexts texts;
    for (const SaleModel *sale : counted) {
        const std::optional<AccountModel> &customer = sale->customer;
        const account_model::Address *address =
            customer && customer->address ? &*customer->address : nullptr;
        const QString stateOfSupply =
            (address ? address->state.value_or(QString()) : QString()) + u" ("_s +
            (address ? address->stateCode.value_or(QString()) : QString()) + u")"_s;
        QString payments;
        if (sale->paymentLines) {
            bool first = true;
            for (const TransactionModel &payment : *sale->paymentLines) {
                if (!std::exchange(first, false))
                    payments += u", "_s;
                payments += payment.name.value_or(QString());
            }
        }
        const std::optional<QString> &voucherNo = sale->invoiceNo;
        const QString partyName = customer ? customer->name.value_or(QString()) : QString();
        const QString partyGstin = customer ? customer->gstin.value_or(QString()) : QString();
        std::optional<DateTimeValue> date;
        if (sale->saleDate.isValid())
            date = sale->saleDate;
        const bool igst = isIgst(*sale);
        for (const sale_model::ItemLine &line : *sale->itemLines) {
            HsnSummaryModel &row = rows.emplace_back();
            addLine(row, igst, line, texts);
            row.stateOfSupply = stateOfSupply;
            row.payments = payments;
            row.voucherNo = voucherNo;
            row.partyName = partyName;
            row.partyGstin = partyGstin;
            row.date = date;
        }
    }
    return rows;
}

QList<HsnSummaryModel> hsnSummaryRows(const QList<SaleModel> &sales)
{
    QList<HsnSummaryModel> rows;
    QHash<std::pair<QString, double>, qsizetype> rowOf;
    SharedTexts texts;
    forEachLine(sales, [&](bool igst, const sale_model::ItemLine &line) {
        HsnSummaryModel add;
        addLine(add, igst, line, texts);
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
