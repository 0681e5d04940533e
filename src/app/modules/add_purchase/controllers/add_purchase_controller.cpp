#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"

#include "app/core/provided.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/stock_batch.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

AddPurchaseController::AddPurchaseController(QObject *parent)
    : PurchaseEntryCore({.worksOutOnTyping = true, .noQuantityIsOne = true}, parent)
    , payments(*this, {.save = [this] { return saveSaleHandler(); },
                       .alsoPaid = [this] { return purchaseReturnTotal(); }})
{
    // The round-off is part of the total: the bars follow each keystroke of it.
    connect(&roundOffController, &FieldBase::valueChanged, this,
            [this] { totalsTrigger.refresh(); });
}

QStringList AddPurchaseController::getPermissions(bool edit)
{
    return purchase_messages::entryPermissions(purchase_messages::purchase, edit);
}

bool AddPurchaseController::isDateAlterationAllowed()
{
    return SessionState::granted({u"Purchase Backward Entry"_s});
}

QString AddPurchaseController::title() const
{
    return isEdit() ? add_purchase::editTitle + purchaseData.voucherNo.value_or(QString())
                    : add_purchase::addTitle.toString();
}

void AddPurchaseController::onInit(const std::optional<route_args::AddPurchase> &arguments)
{
    startTask(search.searchProductsHandler());
    if (isPriceGroupEnabled()) {
        if (const PriceGroupListSource *source = provided::find<PriceGroupListSource>())
            priceGroups = source->priceGroupList().get();
    }
    openAtSelectedLocation();
    payments.takeDefaultAccounts();

    if (arguments && arguments->isEdit && arguments->purchase) {
        const PurchaseModel &stored = *arguments->purchase;
        // An edit keeps the time of day the purchase was made at.
        loadStoredPurchase(stored, true);
        payments.paymentLines.assign(stored.paymentLines.value_or(QList<TransactionModel>{}));
        roundOffController.load(formatting::plainNumber(stored.roundOffAmount.value_or(0)));
        if (stored.refDate)
            refDateController.load(stored.refDate->toLocal().dateTime().date());
        voucherNoController.load(stored.voucherNo.value_or(QString()));
        purchaseReturnTotal = stored.purchaseReturnTotal.value_or(0);
        loadStoredLines(stored);
        if (stored.voucherSeries)
            voucherSeriesId = *stored.voucherSeries;
    } else {
        purchaseData = PurchaseModel{};
        purchaseData.paymentLines = QList<TransactionModel>{};
        purchaseData.taxData = sale_model::TaxData{};
        // Opened with arguments or without, a new purchase is numbered in the default series.
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(add_purchase::voucherType.toString());
        voucherSeriesId = series ? series->id.value_or(QString()) : QString();
    }
    if (arguments && arguments->callback)
        onCloseCallback = arguments->callback;
    if (!isEdit())
        takeFirstTaxType();
    totalsTrigger.refresh();
}

// ---- Rows

// Variable products, products with expiry dates and every product while the business prices
// by group go through the batch-wise entry.
bool AddPurchaseController::directEntry(const ProductModel &product) const
{
    return !product.isVariable && (!isPriceGroupEnabled() || priceGroups.isEmpty()) &&
           !product.isExpiryDateEnabled.value_or(false);
}

// A batch-managed product, or any under strict batching, buys into a new batch.
bool AddPurchaseController::newBatch(const ProductModel &product) const
{
    return product.stockManagementMethod.value_or(u"Normal"_s) == u"Batch" ||
           isStrictBatchingEnabled();
}

QList<product_variation_model::PriceGroupLines>
AddPurchaseController::priceGroupLinesOf(const ProductModel &product) const
{
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty())
        return {};
    return lines.last().priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{});
}

bool AddPurchaseController::selectProductHandler(const ProductModel &product)
{
    if (const QString refusal = entry_screen::stockProductRefusal(
            product, u"Combo products are not available for purchase"_s);
        !refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    addProductHandler(product, stock_batch::startingAt(
                                   product.variationLines.value_or(QList<ProductVariationModel>{}),
                                   location().id.value_or(QString())));
    return true;
}

QCoro::Task<bool> AddPurchaseController::confirmAddProductHandler(bool isStaticLine,
                                                                  qsizetype index)
{
    const PurchaseLine *row = confirmableRow(isStaticLine, index);
    if (!row)
        co_return false;
    // A figure that is no number yet is named, and the row stays as typed.
    if (!figuresRead(*row, {{add_purchase::qtyCaption, &PurchaseLine::quantity},
                            {add_purchase::costCaption, &PurchaseLine::unitCostBeforeTax},
                            {add_purchase::costIncCaption, &PurchaseLine::unitCostIncTax},
                            {add_purchase::mrpCaption, &PurchaseLine::unitMrp},
                            {add_purchase::priceCaption, &PurchaseLine::unitPrice}}))
        co_return false;
    const ProductModel &product = *row->product;
    Confirming how{.direct = directEntry(product),
                   .typed =
                       [this, product](const PurchaseLine &entry) {
                           ProductVariationModel batch;
                           if (!newBatch(product) && entry.variation)
                               batch.id = entry.variation->id;
                           batch.inStock = entry.quantity.value;
                           batch.purchaseQty = entry.quantity.value;
                           batch.purchasePriceExc = entry.unitCostBeforeTax.value;
                           batch.mrpInc = entry.unitMrp.value;
                           batch.salePriceInc = entry.unitPrice.value;
                           batch.product = product.id;
                           return std::optional(batch);
                       },
                   .newBatch = newBatch(product),
                   .load =
                       [this, product](const QList<ProductVariationModel> &given, bool isStatic) {
                           batches.priceGroups = priceGroups;
                           batches.decimalPoints = decimalPoints;
                           const PurchaseLine &entry = staticProductLine();
                           return batches.load(product, given, isStatic, entry.quantity.text,
                                               entry.unitMrp.text, entry.unitPrice.text,
                                               priceGroupLinesOf(product));
                       },
                   .noBatches = u"Please Add Variations To Continue"_s,
                   .blankIsOne = true};
    QCoro::Task<bool> confirming = confirmRow(*row, isStaticLine, index, std::move(how));
    co_return co_await std::move(confirming);
}

// ---- Totals

double AddPurchaseController::roundOffAmount() const
{
    return entry_screen::numberOrZero(roundOffController());
}

double AddPurchaseController::grandTotal() const
{
    const double terms[] = {getGrandTotal(), roundOffAmount()};
    return decimal_sum::sum(terms);
}
