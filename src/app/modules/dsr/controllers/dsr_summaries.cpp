#include "app/modules/dsr/controllers/dsr_summaries.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace dsr_summaries {

AccountWise getAccountWiseReports(const QList<SaleModel> &sales)
{
    AccountWise result;
    QHash<QString, qsizetype> at;
    for (const SaleModel &sale : sales) {
        if (!sale.paymentLines)
            continue;
        for (const TransactionModel &line : *sale.paymentLines) {
            if (!line.to)
                continue;
            const QString name = line.to->name.value_or(QString());
            const double amount = line.amount.value_or(0);
            const auto found = at.constFind(name);
            if (found == at.cend()) {
                at.insert(name, result.size());
                result.append({name, amount});
            } else {
                result[*found].second += amount;
            }
        }
    }
    return result;
}

namespace {

void addLines(const SaleModel &document, bool isReturn, QList<ItemWise> &items,
              QHash<QString, qsizetype> &at, int &withoutProduct)
{
    if (!document.itemLines)
        return;
    for (const sale_model::ItemLine &line : *document.itemLines) {
        if (!line.product) {
            ++withoutProduct;
            continue;
        }
        const QString sku = line.product->sku.value_or(QString());
        const QString name = line.product->name.value_or(u"N/A"_s);
        const double amount = line.quantity * line.unitPrice;
        auto found = at.constFind(sku);
        if (found == at.cend()) {
            found = at.insert(sku, items.size());
            items.append({.sku = sku, .name = name});
        }
        ItemWise &entry = items[*found];
        // The latest line's name stands, as a product renamed within the period reads.
        entry.name = name;
        if (isReturn) {
            entry.returnQty += line.quantity;
            entry.returnAmount += amount;
        } else {
            entry.qty += line.quantity;
            entry.amount += amount;
        }
    }
}

} // namespace

ItemWiseResult getItemWiseReports(const QList<SaleModel> &sales, const QList<SaleModel> &returns)
{
    ItemWiseResult result;
    QHash<QString, qsizetype> at;
    for (const SaleModel &sale : sales)
        addLines(sale, false, result.items, at, result.linesWithoutProduct);
    for (const SaleModel &sale : returns)
        addLines(sale, true, result.items, at, result.linesWithoutProduct);
    return result;
}

double quantityOf(const SaleModel &sale)
{
    double sum = 0;
    if (sale.itemLines)
        for (const sale_model::ItemLine &line : *sale.itemLines)
            sum += line.quantity;
    return sum;
}

Totals totals(const QList<SaleModel> &sales, const QList<SaleModel> &returns)
{
    Totals t;
    for (const SaleModel &s : sales) {
        t.grandTotal += s.finalTotal;
        t.taxable += s.taxableValue;
        t.tax += s.taxValue;
        t.discount += s.discount;
        t.due += s.dueAmount;
        t.quantity += quantityOf(s);
    }
    for (const SaleModel &r : returns) {
        t.returnGrandTotal += r.finalTotal;
        t.returnTaxable += r.taxableValue;
        t.returnTax += r.taxValue;
        t.returnDiscount += r.discount;
    }
    return t;
}

Report build(QList<SaleModel> documents)
{
    Report report;
    for (SaleModel &d : documents)
        (d.isSaleReturn ? report.returns : report.sales).append(std::move(d));
    documents.clear();
    report.accountWise = getAccountWiseReports(report.sales);
    report.itemWise = getItemWiseReports(report.sales, report.returns);
    report.totals = totals(report.sales, report.returns);
    return report;
}

} // namespace dsr_summaries
