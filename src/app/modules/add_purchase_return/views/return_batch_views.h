#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/modules/purchases/shared/batch_views.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <optional>

class AddPurchaseReturnController;
class BottomSheetMobile;
class EntryTableBase;
class QAbstractButton;
class QVBoxLayout;

// "Batch Wise Entry" of a return line on a large window: the stored batches sent back so far,
// each with its picked batch, values, quantity, MRP and sale price, and an entry row for one
// more whose "Select Batch" picks among the product's stored batches. Closes only through Cancel
// (Esc), Save (Alt+Enter) or the title bar's back.
class SelectVariationPurchaseReturnView : public ScreenBase
{
    Q_OBJECT
public:
    SelectVariationPurchaseReturnView(AddPurchaseReturnController &controller, ProductModel product,
                                      QWidget *parent = nullptr);

    // Opens the sheet over `context`'s window and waits: the saved batches, or none when the
    // user left it.
    static QCoro::Task<std::optional<QList<ProductVariationModel>>>
    open(AddPurchaseReturnController &controller, ProductModel product, QWidget *context);

    EntryTableBase *lines() const { return m_lines; }
    void addBatch();
    // The batch picker for the entry row (`isStatic`) or row `index`.
    void pickBatch(bool isStatic, qsizetype index);
    void save();
    void cancel();

private:
    QPointer<AddPurchaseReturnController> m_controller;
    ProductModel m_product;
    EntryTableBase *m_lines = nullptr;
    std::shared_ptr<std::optional<QList<ProductVariationModel>>> m_result =
        std::make_shared<std::optional<QList<ProductVariationModel>>>();
};

// The same on a small window: a card per batch sent back, a "+" that picks a stored batch and
// then asks its quantity and prices in a sheet, and Cancel and Save.
class AddVariationLinesReturnView : public BatchCardsPage
{
    Q_OBJECT
public:
    AddVariationLinesReturnView(AddPurchaseReturnController &controller, ProductModel product,
                                QWidget *parent = nullptr);

    static QCoro::Task<std::optional<QList<ProductVariationModel>>>
    open(AddPurchaseReturnController &controller, ProductModel product, QWidget *context);

    // Picks a stored batch; once one is picked, the sheet of its quantity and prices.
    QCoro::Task<> addBatch();
    BottomSheetMobile *openEntrySheet();

private:
    QPointer<AddPurchaseReturnController> m_controller;
    ProductModel m_product;
};
