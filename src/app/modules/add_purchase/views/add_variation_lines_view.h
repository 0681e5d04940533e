#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <optional>

class AddPurchaseController;
class BottomSheetMobile;
class QAbstractButton;
class QVBoxLayout;

// "Batch Wise Entry" on a small window: the batches entered so far as cards (SKU, MRP, sale
// price, stock and the variation values, each with a remove button), a "+" that opens a sheet
// for one more batch, and Cancel and Save. It closes only through them or the title bar's back.
class AddVariationLinesView : public ScreenBase
{
    Q_OBJECT
public:
    AddVariationLinesView(AddPurchaseController &controller, ProductModel product,
                          QWidget *parent = nullptr);

    // Opens the page over `context`'s window and waits: the saved batches, or none when the user
    // left it.
    static QCoro::Task<std::optional<QList<ProductVariationModel>>>
    open(AddPurchaseController &controller, ProductModel product, QWidget *context);

    QAbstractButton *addButton() const { return m_add; }
    // The sheet of the next batch: a field per variation type, quantity, MRP and sale price.
    BottomSheetMobile *openEntrySheet();
    void save();
    void cancel();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showBatches();

    QPointer<AddPurchaseController> m_controller;
    ProductModel m_product;
    QVBoxLayout *m_cards = nullptr;
    QAbstractButton *m_add = nullptr;
    std::shared_ptr<std::optional<QList<ProductVariationModel>>> m_result =
        std::make_shared<std::optional<QList<ProductVariationModel>>>();
};
