#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_purchase_return/controllers/purchase_return_batches.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/routes/arguments/purchases.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-purchase-return": goods sent back to a supplier, most often from the purchase they came
// in on, whose lines arrive to be lowered or removed. The twin of the purchase entry with the
// same line record and texts, but a return's own rules: figures in fixed form and read strictly
// (a blank cell is no figure), products with two stored batches or more returned from batches
// picked among them, no payments (a return is saved as paid) and no round-off. Holds no widget.
// Its members stand in add_purchase_return_controller.cpp and purchase_return_saving.cpp (the
// save).
class AddPurchaseReturnController : public PurchaseEntryCore
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnController(QObject *parent = nullptr);

    // "Edit Purchase Return" for an edit, else "Add Purchase Return".
    static QStringList getPermissions(bool edit);

    // Start-up from the route's arguments (none: a new return of no purchase).
    void onInit(const std::optional<route_args::AddPurchaseReturn> &arguments);

    // The stored batches the user returns of a product, while the batch-wise entry is open.
    PurchaseReturnBatches batches;

    // ---- Lines
    // Puts the product into the entry row with its first stored batch at the return's location.
    bool selectProductHandler(const ProductModel &product) override;
    // The entry row into the return (`isStaticLine`), or placed line `index` settled. False,
    // with the reason shown, when nothing was added.
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) override;
    // A stored line (of the return edited, or of the purchase returned); false, with "Error
    // Code: 139", when its batches and its variation lines differ in number.
    bool
    addProductHandlerForEdit(const ProductModel &product,
                             const QList<ProductVariationModel> &variations,
                             const QList<purchase_model::VariationLinePurchase> &variationLines,
                             double mrp, double price, double cost, double qty, double tax);
    // Stored lines that could not be loaded: a return saved without them would lose them.
    int failedLines() const { return m_failedLines; }

    // ---- Saving
    // Save and Alt+Enter: a supplier first, then the save at once.
    void saveButtonHandler();
    // The return as it would be sent, or the first refusal's text.
    Built buildReturn() const;
    // Sends the return; once the server took it, the screen closes and says so. The inventory
    // is asked to reload whatever the reply.
    QCoro::Task<bool> saveSaleHandler();

    QString title() const override;

protected:
    // A variable product's quantity is its batches': "We can't do that".
    QString incrementRefusal(const PurchaseLine &line) const override;

private:
    // Fewer than two stored batches and not variable: the line's figures make its one batch.
    static bool directEntry(const ProductModel &product);
    void loadStored(const PurchaseModel &stored);
    // The stored lines into the return, their products as complete as they could be made.
    void placeStored(const QList<purchase_model::ItemLine> &lines);

    int m_failedLines = 0;
};
