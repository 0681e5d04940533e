#pragma once

#include "app/modules/purchases/shared/entry_gate.h"

class AddPurchaseController;

// "/add-purchase": the purchase entry's gate and leave question, and the batch entry, a page of
// cards on a narrow window and a sheet with its table on a wider one.
class AddPurchaseView : public EntryGateView<AddPurchaseController>
{
    Q_OBJECT
public:
    explicit AddPurchaseView(QWidget *parent = nullptr);
};
