#pragma once

#include "app/core/rx.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/spares_used_model.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

// The spares one job sheet asks for: the entry line composed above the list (a product's batch,
// its quantity, cost and billable price, hidden or not), the lines added, and their request.
// Each line enters the spare flow with the status the business's settings give it.
class AddSparesController : public QObject
{
    Q_OBJECT
public:
    AddSparesController();

    // The line being composed.
    struct EntryLine
    {
        std::optional<ProductModel> product;
        std::optional<ProductVariationModel> variation;
        QString quantity = QStringLiteral("0");
        QString purchasePrice = QStringLiteral("0");
        QString salePrice = QStringLiteral("0");
        bool isHidden = false;
        QString productName;
    };

    Rx<JobSheetModel> jobSheet;
    RepairModuleSettings repairSettings;
    RxList<SparesUsedModel> spareLines;
    Rx<bool> isLoading{false};
    EntryLine staticProductLine;

    // The question asked before a line above the stock is added; the confirmation popup unless a
    // test puts its own.
    std::function<QCoro::Task<bool>(QString message)> askToContinue;

    void setDataOnInit(const JobSheetModel &sheet);

    // The batches a product may be taken from here: in stock, at the selected location or at
    // every location, in their order.
    static QList<ProductVariationModel> availableBatches(const ProductModel &product,
                                                         const QString &locationId);
    // A product chosen in the search: a product of one batch fills the entry line with it; a
    // variable one or one of several batches asks for a batch (variationPickRequested).
    void selectProductHandler(const ProductModel &product);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch);
    // The entry line checked and added as a line; false (with the reason shown) when nothing
    // was added.
    QCoro::Task<bool> confirmAddProductHandler();
    void resetStaticProductLine();
    // "Hidden" switched on a large window: the line is billed nothing while hidden. A small
    // window's "Hide" only sets the flag (`zeroPrice` false).
    void setHidden(bool hidden, bool zeroPrice = true);

    // The status a new line of `product` enters the flow with.
    static QString statusFor(const ProductModel &product, const RepairModuleSettings &settings);

    void qtyIncrement(qsizetype index);
    // A line of one is taken out rather than left at nothing.
    void qtyDecrement(qsizetype index);
    void removeItemLineHandler(qsizetype index);
    void updateLineNoteHandler(qsizetype index, const QString &note);
    void resetHandler();

    // The lines as the request's body: a JSON array, one object per line in order.
    QByteArray body() const;
    // Sends the request; true once the server kept it (the lines stay for another try otherwise).
    QCoro::Task<bool> saveHandler();

    double totalQty() const;
    // What the lines cost and bill: each line's unit figure times its quantity.
    double totalCost() const;
    double totalSalePrice() const;

Q_SIGNALS:
    void entryChanged();
    // The batch picker over these batches (empty ones included); its choice comes back through
    // addProductHandler.
    void variationPickRequested(const ProductModel &product,
                                const QList<ProductVariationModel> &batches);
};
