#pragma once

#include "app/modules/purchases/shared/entry_gate.h"

#include <QCoroTask>

class AddExpensePurchaseReturnController;

// "/add-expense-purchase-return": the entry's gate and leave question, the batch picker, and the
// save's step after the entry: the split of the amount over projects, whose saving sends the
// return.
class AddExpensePurchaseReturnView : public EntryGateView<AddExpensePurchaseReturnController>
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnView(QWidget *parent = nullptr);

private:
    QCoro::Task<> splitThenSave();
};
