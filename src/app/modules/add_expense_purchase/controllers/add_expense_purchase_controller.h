#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/transaction_model.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_payments.h"
#include "app/routes/arguments/purchases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// "/add-expense-purchase": goods bought from a supplier for the business's own use, while they
// are entered, or a stored expense purchase while it is edited. Made of the purchase entries'
// document and lines and its payments (`payments`), with its own rules: a variable product is
// refused, a line buys the product's first batch, there is no round-off, and the amount is split
// over projects before it is paid.
class AddExpensePurchaseController : public PurchaseEntryCore
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseController(QObject *parent = nullptr);

    // The right the screen asks: "Edit Expense Purchase" for an edit, else "Add Expense
    // Purchase".
    static QStringList getPermissions(bool edit);

    // Start-up from the route's arguments (none: a new purchase, without a tax type).
    void onInit(const std::optional<route_args::AddExpensePurchase> &arguments);

    // The split of the amount over projects, sent with the purchase.
    RxList<transaction_model::ProjectLine> projectLines;
    // The payment lines and the one-touch payments. A one-touch payment the server did not take
    // stays, and says why a second one is refused.
    PurchasePayments payments;

    // ---- Lines
    // The product's first batch into the entry row; a product without batches is refused.
    bool selectProductHandler(const ProductModel &product) override;
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) override;

    // ---- Saving
    // Save: on the larger layouts the supplier is asked for first. True when the split (and
    // after it the payments) may open; the screen opens them.
    bool saveButtonHandler(bool smallLayout = false);
    // The document as it would be sent, or the first refusal's text.
    Built buildPurchase() const;
    // Sends the document and, once the server took it, closes the screen and says so; false
    // when nothing was saved. A second save while one runs is ignored.
    QCoro::Task<bool> saveSaleHandler();

    // "Add Expense Purchase", or "Edit Expense Purchase #" and the number.
    QString title() const override;

protected:
    QString incrementRefusal(const PurchaseLine &line) const override;
    // Another product chosen on a line leaves its code and figures as the line has them.
    bool keepsCodeOnProductChange() const override { return true; }

private:
    QCoro::Task<api::Result<bool>> sendPurchase(PurchaseModel record, bool editing) const;
    LookedFor lookedFor() const;
};
