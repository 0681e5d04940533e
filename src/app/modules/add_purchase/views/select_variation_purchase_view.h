#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <optional>

class AddPurchaseController;
class EntryTableBase;

// "Batch Wise Entry": the sheet over the whole window in which one purchase line's batches are
// entered: the batches so far, each editable, and an entry row for one more (a value per
// variation type, the expiry when the product has one, quantity, MRP, sale price and a price per
// price group). It closes only through Cancel (Esc), Save (Alt+Enter) or the title bar's back.
class SelectVariationPurchaseView : public ScreenBase
{
    Q_OBJECT
public:
    SelectVariationPurchaseView(AddPurchaseController &controller, ProductModel product,
                                QWidget *parent = nullptr);

    // Opens the sheet over `context`'s window and waits: the saved batches, or none when the user
    // left it.
    static QCoro::Task<std::optional<QList<ProductVariationModel>>>
    open(AddPurchaseController &controller, ProductModel product, QWidget *context);

    EntryTableBase *lines() const { return m_lines; }
    void addBatch();
    void save();
    void cancel();

private:
    QPointer<AddPurchaseController> m_controller;
    ProductModel m_product;
    EntryTableBase *m_lines = nullptr;
    std::shared_ptr<std::optional<QList<ProductVariationModel>>> m_result =
        std::make_shared<std::optional<QList<ProductVariationModel>>>();
};
