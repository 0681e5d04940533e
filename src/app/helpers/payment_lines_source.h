#pragma once

#include "app/core/rx.h"
#include "app/data/models/transaction_model.h"

#include <QString>

// What the payment pages of the till, the purchases and the expense purchases share: the
// document's payment lines and how a line is taken or removed. The controller of the document
// being paid offers it, so one set of payment widgets serves every page that takes payments.
class PaymentLinesSource
{
public:
    virtual ~PaymentLinesSource() = default;
    virtual const RxList<TransactionModel> &paymentLineList() const = 0;
    // A line of the amount being entered, from the account; an empty id takes it from the
    // party's own advance. `print` is false on a long press of a source that prints.
    virtual void takePayment(const QString &accountId, const QString &name, bool print) = 0;
    virtual void removePayment(qsizetype index) = 0;
    virtual int paymentDecimals() const { return 2; }
    // The till prints the bill once it is paid, and a long press pays without printing.
    virtual bool printsWhenPaid() const { return false; }
};
