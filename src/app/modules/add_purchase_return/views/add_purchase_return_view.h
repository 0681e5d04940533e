#pragma once

#include "app/modules/purchases/shared/entry_gate.h"

class AddPurchaseReturnController;

// "/add-purchase-return": the return entry's gate and leave question, and the choice of the
// stored batches a line sends back.
class AddPurchaseReturnView : public EntryGateView<AddPurchaseReturnController>
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnView(QWidget *parent = nullptr);
};
