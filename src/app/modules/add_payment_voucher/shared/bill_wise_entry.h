#pragma once

#include "app/core/rx.h"
#include "app/data/models/transaction_model.h"
#include "app/modules/add_payment_voucher/shared/voucher_line.h"
#include "app/widgets/entry_figure.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// One open bill of the party a voucher line settles, as the bill-wise split shows it, with the
// amount the user puts on it.
struct PendingBill
{
    std::optional<QString> id;
    std::optional<QString> number; // a purchase's voucher number, a sale's invoice number
    QDateTime date;
    std::optional<double> due;
    EntryFigure paying = EntryFigure::shown(QStringLiteral("0.0"));

    bool operator==(const PendingBill &) const = default;
};

// What tells the payment's split over the supplier's unpaid purchases from the receipt's over
// the customer's unpaid sales.
struct BillWiseKind
{
    bool receipt = false;
    // "Purchases", "Sales": what each settled bill is stored as.
    QString voucherType() const
    {
        return receipt ? QStringLiteral("Sales") : QStringLiteral("Purchases");
    }
};

// The split of one voucher line over the party's open bills while its dialog is open: the
// bills listed, the amount on each, and the allocation a save makes of them. It works on its
// own copy: the line changes only through what a save hands back.
class BillWiseEntryController : public QObject
{
    Q_OBJECT
public:
    using BbbmLine = transaction_model::BbbmLine;

    // `line` is the line being split (its account, and the allocation it was saved with);
    // `openedAt` dates the bills rebuilt from that allocation.
    BillWiseEntryController(BillWiseKind kind, const VoucherLine &line, double lineAmount,
                            QDateTime openedAt, int decimalPoints, QObject *parent = nullptr);

    BillWiseKind kind() const { return m_kind; }
    double lineAmount() const { return m_lineAmount; }
    QString accountId() const { return m_accountId; }

    RxList<PendingBill> pendingBills;
    Rx<bool> isLoading{false};
    // Set by the large layout's "Type" drop-down; nothing is fetched or saved otherwise for it.
    Rx<QString> dueVoucherType{QStringLiteral("Purchases")};

    // The bills of the line's saved allocation, as they were when it was made; none when the
    // line has no allocation.
    void restoreSaved();
    // Asks the server for the party's unpaid bills at the selected location. Bills listed before
    // that the server no longer returns stay, in front; every amount goes back to the line's
    // saved allocation or "0.0". A party without an id asks nothing.
    QCoro::Task<> getPendingDuesList();

    void setPaying(qsizetype index, const QString &typed);
    // The amounts on the bills, added up (blank is 0).
    double amountUsed() const;
    // "Remaining 400.0 of 1000.00".
    QString remainingText() const;
    // The receipt's small layout: "Amount Usable: 1000.00", "Amount Used: 600.0".
    QString usableText() const;
    QString usedText() const;
    // A bill's due as the table shows it: a payment's at the business's decimals, a receipt's
    // at two.
    QString dueText(const PendingBill &bill) const;

    // The allocation, once the amounts add up to the line's (to four decimals) or, short of it,
    // the user chose to keep them as they are; none, with the reason told, otherwise.
    std::optional<QList<BbbmLine>> saveDueBillsAmountHandler(bool ignoreUsageAlert = false) const;

private:
    QString savedPaying(const std::optional<QString> &billId) const;

    BillWiseKind m_kind;
    VoucherLine m_line;
    double m_lineAmount;
    QString m_accountId;
    QDateTime m_openedAt;
    int m_decimalPoints;
};
