#pragma once

#include "app/modules/purchases/shared/entry_gate.h"

#include <QCoroTask>

class AddExpensePurchaseController;

// "/add-expense-purchase": the entry's gate and leave question, and the save's steps after the
// entry: the split of the amount over projects, then the payments.
class AddExpensePurchaseView : public EntryGateView<AddExpensePurchaseController>
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseView(QWidget *parent = nullptr);

private:
    // On a large window the payments follow the split however it closed; on a small one only a
    // saved split leads to them.
    QCoro::Task<> splitThenPay();
};
