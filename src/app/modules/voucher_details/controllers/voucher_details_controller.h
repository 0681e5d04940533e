#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/voucher_model.h"

#include <QList>
#include <QObject>

#include <QCoroTask>

class QWidget;

// "/voucher-details": one payment, receipt or journal voucher, loaded again by the id it was
// opened with (a list's row or a record holding the id alone), the sides of its lines, their
// totals, and what can be done with it. Types are compared without regard to case.
class VoucherDetailsController : public QObject
{
    Q_OBJECT
public:
    VoucherDetailsController();

    // Empty until the first reply; a failed load keeps what was shown.
    api::SingleRecord<VoucherModel> voucher;
    // The business's decimal places, for a journal's totals.
    const int decimalPoints;
    // While the server deletes the voucher: the page stays covered.
    Rx<bool> isDeleting{false};

    // The voucher's type in lower case ("payment", "receipt", "journal"); empty without one.
    QString kind() const;
    // A line on the debit or the credit side: judged for a payment by the line's receiving
    // account, for any other voucher by its paying account. A payment or receipt line between
    // one account and itself is on neither side.
    static bool isTypeDebit(const TransactionModel &line, const QString &type);
    static bool isTypeCredit(const TransactionModel &line, const QString &type);
    double getTotalDebitAmount() const;
    int totalDebitItem() const;
    double getTotalCreditAmount() const;
    int totalCreditItem() const;
    // The lines table's stretches, column by column: Particulars, Narration, ZOZ (while bills
    // are settled one by one), Project, Debit, Credit.
    QList<int> getTableColumnWidth() const;
    // The payment's paying or the receipt's receiving account (its first line's), "N/A" for
    // any other voucher; its caption; "Cash", "Bank" or "N/A".
    QString accountName() const;
    QString debitAccountTypeName() const;
    QString voucherMode() const;

    // The entry of the voucher's kind in edit mode; the voucher loads again when it closes,
    // saved or not. A voucher of another type opens nothing.
    void editButtonHandler(const QString &type);
    // "Delete All Vouchers" or the kind's own right, the MPIN, the question, then the delete;
    // the page closes once the server took it.
    QCoro::Task<> deleteHandler(QString type);
    void printHandler(QWidget *context);

private:
    QString m_id;
};
