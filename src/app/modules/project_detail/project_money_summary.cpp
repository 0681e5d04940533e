#include "app/modules/project_detail/project_money_summary.h"

using namespace Qt::StringLiterals;

namespace project_money {

namespace {

bool is(const std::optional<QString> &field, QStringView lowered)
{
    return field && field->toLower() == lowered;
}

// The part of an item's advance that belongs to this project: its share of the item's amount.
// An item without an amount to divide by gives its whole advance to the project it names alone.
double advanceShare(const LedgerAioItemModel &item, const QString &projectId, double share)
{
    const double advance = item.byAdvanceBalance.value_or(0);
    if (advance == 0)
        return 0;
    bool here = false;
    for (const ledger_aio_item_model::ProjectLine &line : item.projectLines)
        here = here || line.projectId == projectId;
    if (!here)
        return 0;
    const double amount = item.amount.value_or(0);
    if (amount != 0)
        return advance * (share / amount);
    return item.projectLines.size() == 1 ? advance : 0;
}

} // namespace

double Totals::grossProfit() const
{
    return receipts - (payments + (expensePurchases - expensePurchaseReturns));
}

double Totals::due() const
{
    return ((invoiced - invoiceReturned) - receipts) - adjustments;
}

double shareOf(const LedgerAioItemModel &item, const QString &projectId)
{
    double share = 0;
    for (const ledger_aio_item_model::ProjectLine &line : item.projectLines) {
        if (line.projectId == projectId)
            share += line.amount.value_or(0);
    }
    return share;
}

Totals totalsOf(const QList<LedgerAioItemModel> &items, const QString &projectId)
{
    Totals t;
    for (const LedgerAioItemModel &item : items) {
        const double share = shareOf(item, projectId);
        if (is(item.type, u"sale") && is(item.refType, u"sales"))
            t.invoiced += share;
        if (is(item.type, u"sale") && is(item.refType, u"return"))
            t.invoiceReturned += share;
        if (is(item.type, u"expensepurchase") && is(item.refType, u"purchase"))
            t.expensePurchases += share;
        if (is(item.type, u"expensepurchase") && is(item.refType, u"return"))
            t.expensePurchaseReturns += share;
        if (is(item.refType, u"payment"))
            t.payments += share;
        if (is(item.refType, u"receipt"))
            t.receipts += share;
        t.adjustments += advanceShare(item, projectId, share);
    }
    return t;
}

QList<Row> rows(const Totals &t)
{
    QList<Row> out;
    out.append({u"Total Payments Recieved/Receipts"_s, {}, t.receipts, true});
    out.append({u"Total Expenses/Payments"_s, {}, t.payments, false});
    out.append({u"Total Expense Purchases"_s, {}, t.expensePurchases, false});
    out.append({u"Total Expense Purchases Returns"_s, {}, t.expensePurchaseReturns, true});
    out.append({u"Total Invoiced"_s, {}, t.invoiced, true});
    if (t.invoiceReturned > 0)
        out.append({u"Total Invoice Returned"_s, {}, t.invoiceReturned, true});
    const double profit = t.grossProfit();
    out.append({u"Gross Profit"_s,
                u"Total Payments Recieved - (Total Expenses+(Total Expense Purchases-Total "
                u"Expense Purchases Returns))"_s,
                profit, profit > 0});
    if (t.adjustments > 0)
        out.append({u"Adjustments"_s, {}, t.adjustments, false});
    const double due = t.due();
    out.append({u"Due"_s,
                u"(Total Invoiced - Invoice Return) - Total Payments Received - Total "
                u"Adjustments"_s,
                due, !(due > 0)});
    return out;
}

} // namespace project_money
