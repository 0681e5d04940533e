#pragma once

#include "app/data/models/product_model.h"
#include "app/modules/purchases/shared/batch_views.h"

#include <QPointer>

class AddPurchaseController;

// "Batch Wise Entry": the sheet over the whole window in which one purchase line's batches are
// entered: the batches so far, each editable, and an entry row for one more (a value per
// variation type, the expiry when the product has one, quantity, MRP, sale price and a price per
// price group).
class SelectVariationPurchaseView : public BatchSheet
{
    Q_OBJECT
public:
    // Once shown, the entry row's first field takes the keys.
    SelectVariationPurchaseView(AddPurchaseController &controller, ProductModel product,
                                QWidget *parent = nullptr);

    void addBatch();

private:
    QPointer<AddPurchaseController> m_controller;
    ProductModel m_product;
};
