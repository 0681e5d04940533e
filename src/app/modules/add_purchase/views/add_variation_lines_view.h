#pragma once

#include "app/data/models/product_model.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <memory>

class AddPurchaseController;
class BottomSheetMobile;
class QAbstractButton;
class QVBoxLayout;

// "Batch Wise Entry" on a small window: the batches entered so far as cards (SKU, MRP, sale
// price, stock and the variation values, each with a remove button), a "+" that opens a sheet
// for one more batch, and Cancel and Save. It closes only through them or the title bar's back.
class AddVariationLinesView : public BatchCardsPage
{
    Q_OBJECT
public:
    AddVariationLinesView(AddPurchaseController &controller, ProductModel product,
                          QWidget *parent = nullptr);

    // The sheet of the next batch: a field per variation type, quantity, MRP and sale price.
    BottomSheetMobile *openEntrySheet();

private:
    QPointer<AddPurchaseController> m_controller;
    ProductModel m_product;
};
