#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/routes/arguments/purchases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-expense-purchase-return": goods bought for the business's own use sent back to their
// supplier, most often from the expense purchase they came in on, whose lines arrive to be
// lowered or removed. Shares the purchase entries' line record, tax and writer, adding its own
// rules: figures with two decimals read strictly (typing works nothing out; Enter does), a line
// returns one batch in stock here (picked where there is a choice), no cost with tax, no
// payments (a return is saved as paid), and the amount split over projects before it is sent.
// Holds no widget.
class AddExpensePurchaseReturnController : public PurchaseEntryCore
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnController(QObject *parent = nullptr);

    // "Edit Expense Purchase Return" for an edit, else "Add Expense Purchase Return".
    static QStringList getPermissions(bool edit);

    // Start-up from the route's arguments (none: a new return of no purchase).
    void onInit(const std::optional<route_args::AddExpensePurchaseReturn> &arguments);

    // The split of the amount over projects, sent with the return.
    RxList<transaction_model::ProjectLine> projectLines;

    // The batch the user picks of `candidates`, or nothing when the picker was left. The
    // screen sets it (a page on a small window, a dialog otherwise); unset, nothing is picked.
    entry_screen::BatchPicker batchPicker;

    // ---- Lines
    // The product into the entry row with its one batch; a variable product, or one of several
    // batches, asks the picker first (not awaited). False, with "This product is not
    // available for sale", for a product without batches.
    bool selectProductHandler(const ProductModel &product) override;
    // The batches `product` may be returned from: in stock, here or at no location.
    QList<ProductVariationModel> batchesHere(const ProductModel &product) const;
    // The picker over batchesHere(); a picked batch fills the entry row, and with `autoConfirm`
    // goes into the return. False when nothing was picked.
    QCoro::Task<bool> selectVariationHandler(ProductModel product, bool autoConfirm);
    // A search page card's "Add": the product's batch (picked where there is a choice) straight
    // into the return.
    QCoro::Task<bool> addProductHandlerMobile(ProductModel product);
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) override;

    // ---- Saving
    // Save (and the small layout's Confirm): a supplier first. True when the split, whose saving
    // sends the return, may open (the screen opens it); false while a save runs.
    bool saveButtonHandler();
    // The return as it would be sent, or the first refusal's text.
    Built buildReturn() const;
    // Sends the return; once the server took it, the screen closes and says so. A second call
    // while one is under way is ignored.
    QCoro::Task<bool> saveSaleHandler();

    QString title() const override;

protected:
    // A variable product's quantity is its batch's: "We can't do that".
    QString incrementRefusal(const PurchaseLine &line) const override;

private:
    static bool picksBatch(const ProductModel &product);
    void loadStored(const PurchaseModel &stored);

    Rx<bool> m_saving{false};
};
