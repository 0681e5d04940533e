#include "app/modules/add_payment_voucher/shared/bill_wise_entry.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/entry_screen.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QDateTime billDateOf(const std::optional<DateTimeValue> &value)
{
    return value && value->isValid() ? value->dateTime() : QDateTime();
}

PendingBill billOf(const PurchaseModel &purchase)
{
    return {.id = purchase.id,
            .number = purchase.voucherNo,
            .date = billDateOf(purchase.purchaseDate),
            .due = purchase.dueAmount};
}

PendingBill billOf(const SaleModel &sale)
{
    return {.id = sale.id,
            .number = sale.invoiceNo,
            .date = sale.saleDate.isValid() ? sale.saleDate.dateTime() : QDateTime(),
            .due = sale.dueAmount};
}

// The party's unpaid bills at the selected location, in the server's order; none when the
// request failed (its message is told).
QCoro::Task<std::optional<QList<PendingBill>>> fetchBills(BillWiseKind kind, QString accountId)
{
    QList<PendingBill> bills;
    if (kind.receipt) {
        api::Query query{
            {u"payment"_s, u"Due"_s}, {u"customer"_s, accountId}, {u"type"_s, u"Sales"_s}};
        const api::Result<api::Page<SaleModel>> page = api::failureToast(
            co_await PosServices::getSales(api::selectedLocationId(), std::move(query)));
        if (!page)
            co_return std::nullopt;
        for (const SaleModel &sale : page->records)
            bills.append(billOf(sale));
    } else {
        const api::Result<api::Page<PurchaseModel>> page =
            api::failureToast(co_await PurchaseServices::getPurchases(accountId));
        if (!page)
            co_return std::nullopt;
        for (const PurchaseModel &purchase : page->records)
            bills.append(billOf(purchase));
    }
    co_return bills;
}

double billSum(const std::vector<double> &terms)
{
    return decimal_sum::sum(terms);
}

} // namespace

BillWiseEntryController::BillWiseEntryController(BillWiseKind kind, const VoucherLine &line,
                                                 double lineAmount, QDateTime openedAt,
                                                 int decimalPoints, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_line(line)
    , m_lineAmount(lineAmount)
    , m_accountId(line.account ? line.account->id.value_or(QString()) : QString())
    , m_openedAt(std::move(openedAt))
    , m_decimalPoints(decimalPoints)
{}

QString BillWiseEntryController::savedPaying(const std::optional<QString> &billId) const
{
    if (m_line.isBbbmEnabled.value_or(false) && m_line.bbbmLines && billId) {
        for (const BbbmLine &saved : *m_line.bbbmLines)
            if (saved.voucherId == *billId)
                return formatting::plainNumber(saved.amountPaid);
    }
    return u"0.0"_s;
}

void BillWiseEntryController::restoreSaved()
{
    QList<PendingBill> bills;
    if (m_line.isBbbmEnabled.value_or(false) && m_line.bbbmLines) {
        for (const BbbmLine &saved : *m_line.bbbmLines)
            bills.append({.id = saved.voucherId,
                          .number = saved.voucherNo,
                          .date = m_openedAt,
                          .due = saved.amountDue,
                          .paying = EntryFigure::shown(formatting::plainNumber(saved.amountPaid))});
    }
    pendingBills.assign(bills);
}

QCoro::Task<> BillWiseEntryController::getPendingDuesList()
{
    // Without the party's id the server would be asked for "supplier=null": nothing is asked.
    if (m_accountId.isEmpty())
        co_return;
    QPointer self(this);
    BusyGuard busy(isLoading);
    std::optional<QList<PendingBill>> fetched = co_await fetchBills(m_kind, m_accountId);
    if (!self || !fetched)
        co_return;
    QList<PendingBill> bills = std::move(*fetched);
    for (const PendingBill &shown : pendingBills.get()) {
        const bool returned = std::any_of(bills.cbegin(), bills.cend(),
                                          [&](const PendingBill &b) { return b.id == shown.id; });
        if (!returned)
            bills.prepend(shown);
    }
    for (PendingBill &bill : bills)
        bill.paying = EntryFigure::shown(savedPaying(bill.id));
    pendingBills.assign(bills);
}

void BillWiseEntryController::setPaying(qsizetype index, const QString &typed)
{
    if (index >= 0 && index < pendingBills.size())
        pendingBills.update(
            [&](QList<PendingBill> &all) { all[index].paying = all[index].paying.typed(typed); });
}

double BillWiseEntryController::amountUsed() const
{
    std::vector<double> terms;
    for (const PendingBill &bill : pendingBills.get())
        terms.push_back(bill.paying.value);
    return billSum(terms);
}

QString BillWiseEntryController::remainingText() const
{
    // Plus zero: an exact match shows "0.0", never "-0.0".
    return u"Remaining "_s + formatting::plainNumber(billSum({m_lineAmount, -amountUsed()}) + 0.0) +
           u" of "_s + formatting::amount(m_lineAmount, 2);
}

QString BillWiseEntryController::usableText() const
{
    return u"Amount Usable: "_s + formatting::amount(m_lineAmount, 2);
}

QString BillWiseEntryController::usedText() const
{
    return u"Amount Used: "_s + formatting::plainNumber(amountUsed());
}

QString BillWiseEntryController::dueText(const PendingBill &bill) const
{
    if (!bill.due)
        return QString();
    return formatting::amount(*bill.due, m_kind.receipt ? 2 : m_decimalPoints);
}

std::optional<QList<transaction_model::BbbmLine>>
BillWiseEntryController::saveDueBillsAmountHandler(bool ignoreUsageAlert) const
{
    const auto refuse = [](const QString &text) -> std::optional<QList<BbbmLine>> {
        snackbarV2(AlertType::error, text);
        return std::nullopt;
    };
    const QList<PendingBill> &bills = pendingBills.get();
    // A text that is no number would count as a silent 0: its bill is named instead.
    for (qsizetype i = 0; i < bills.size(); ++i)
        if (!bills.at(i).paying.isNumber())
            return refuse(entry_screen::lineRefusal(u"Paying", i));
    // Held, Save keeps an allocation short of the line (the rest stays on account); never one
    // above it, which would settle more than the money paid.
    const double line = voucher_line::round4(m_lineAmount);
    const double used = voucher_line::round4(amountUsed());
    if (used > line || (used != line && !ignoreUsageAlert))
        return refuse(u"Amount paying is not fully used / Over used"_s);
    QList<BbbmLine> allocation;
    for (qsizetype i = 0; i < bills.size(); ++i) {
        const PendingBill &bill = bills.at(i);
        const double paid = voucher_line::round4(bill.paying.value);
        if (!(paid > 0))
            continue;
        const QString line = QString::number(i + 1);
        // What the settled bill is stored by: its id, its number and (a purchase's) its due.
        if (!bill.id || bill.id->isEmpty())
            return refuse(u"The bill of line "_s + line + u" has no id"_s);
        if (!bill.number || bill.number->isEmpty())
            return refuse(u"The bill of line "_s + line + u" has no number"_s);
        if (!m_kind.receipt && !bill.due)
            return refuse(u"The bill of line "_s + line + u" has no due amount"_s);
        // More than a bill owes would leave it overpaid on the server.
        if (bill.due && paid > voucher_line::round4(*bill.due))
            return refuse(u"The amount paid on bill "_s + *bill.number +
                          u" is more than its due "_s + dueText(bill));
        BbbmLine settled;
        settled.voucherId = *bill.id;
        settled.voucherNo = *bill.number;
        settled.amountDue = bill.due.value_or(0);
        settled.amountPaid = paid;
        settled.voucherType = m_kind.voucherType();
        allocation.append(settled);
    }
    return allocation;
}
