#pragma once

#include "app/data/models/product_model.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <memory>

class AddPurchaseReturnController;
class BottomSheetMobile;
class EntryTableBase;
class QAbstractButton;
class QVBoxLayout;

// "Batch Wise Entry" of a return line on a large window: the stored batches sent back so far,
// each with its picked batch, values, quantity, MRP and sale price, and an entry row for one
// more whose "Select Batch" picks among the product's stored batches.
class SelectVariationPurchaseReturnView : public BatchSheet
{
    Q_OBJECT
public:
    SelectVariationPurchaseReturnView(AddPurchaseReturnController &controller, ProductModel product,
                                      QWidget *parent = nullptr);

    void addBatch();
    // The batch picker for the entry row (`isStatic`) or row `index`.
    void pickBatch(bool isStatic, qsizetype index);

private:
    QPointer<AddPurchaseReturnController> m_controller;
    ProductModel m_product;
};

// The same on a small window: a card per batch sent back, a "+" that picks a stored batch and
// then asks its quantity and prices in a sheet, and Cancel and Save.
class AddVariationLinesReturnView : public BatchCardsPage
{
    Q_OBJECT
public:
    AddVariationLinesReturnView(AddPurchaseReturnController &controller, ProductModel product,
                                QWidget *parent = nullptr);

    // Picks a stored batch; once one is picked, the sheet of its quantity and prices.
    QCoro::Task<> addBatch();
    BottomSheetMobile *openEntrySheet();

private:
    QPointer<AddPurchaseReturnController> m_controller;
    ProductModel m_product;
};
