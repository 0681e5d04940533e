#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/purchase_services.h"
#include "app/modules/add_expense_purchase_return/add_expense_purchase_return_constants.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/routes/page_stack.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The quantity a stored line was bought or returned in: its own, else its batch's (an expense
// purchase is sent with its quantity in its batch alone).
double storedQuantity(const purchase_model::ItemLine &line, const ProductVariationModel &batch)
{
    if (line.qty)
        return *line.qty;
    return batch.purchaseQty ? *batch.purchaseQty : batch.inStock.value_or(0);
}

} // namespace

// Read strictly, as every return; its figures written with two decimals whatever the business's
// setting.
AddExpensePurchaseReturnController::AddExpensePurchaseReturnController(QObject *parent)
    : PurchaseEntryCore({.strict = true,
                         .asAmount = true,
                         .decimals = 2,
                         .blank = u"0"_s,
                         .entryQuantity = u"1"_s},
                        parent)
{
    staticProductLine.update([](PurchaseLine &line) { line.quantity = figureOf(u"1"_s); });
}

QStringList AddExpensePurchaseReturnController::getPermissions(bool edit)
{
    return purchase_messages::entryPermissions(add_expense_purchase_return::document, edit);
}

QString AddExpensePurchaseReturnController::title() const
{
    return (isEdit() ? add_expense_purchase_return::editTitle
                     : add_expense_purchase_return::addTitle)
        .toString();
}

void AddExpensePurchaseReturnController::onInit(
    const std::optional<route_args::AddExpensePurchaseReturn> &arguments)
{
    openAtSelectedLocation();
    if (arguments && arguments->purchase) {
        isEdit = arguments->isEdit;
        loadStored(*arguments->purchase);
    } else {
        purchaseData = PurchaseModel{};
        purchaseData.isPurchaseReturn = false;
        purchaseData.isPaid = false;
    }
    if (arguments && arguments->callback)
        onCloseCallback = arguments->callback;
    totalsTrigger.refresh();
}

void AddExpensePurchaseReturnController::loadStored(const PurchaseModel &stored)
{
    // An edit shows the return's day; a return of a purchase is made today. Either is saved
    // at the time of day the screen was opened.
    loadStoredDocument(stored, false);
    projectLines.assign(stored.projectLines);
    for (const purchase_model::ItemLine &line :
         stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        if (!line.product)
            continue;
        const QList<ProductVariationModel> variations =
            line.variations.value_or(QList<ProductVariationModel>{});
        const ProductVariationModel batch =
            variations.isEmpty() ? ProductVariationModel{} : variations.first();
        const double quantity = storedQuantity(line, batch);
        const double cost = line.unitPriceExcTax.value_or(0);
        PurchaseLine placed =
            storedLine(*line.product, variations.mid(0, 1), line.unitMrp.value_or(0),
                       line.unitPrice.value_or(0), cost, quantity, tax(line.product, cost, false));
        placed.quantity = figureOf(formatting::plainNumber(quantity));
        itemLines.append(std::move(placed));
    }
    resetStaticProductLine();
}

// ---- Lines

bool AddExpensePurchaseReturnController::picksBatch(const ProductModel &product)
{
    return product.isVariable ||
           product.variationLines.value_or(QList<ProductVariationModel>{}).size() > 1;
}

QList<ProductVariationModel>
AddExpensePurchaseReturnController::batchesHere(const ProductModel &product) const
{
    const QString here = location().id.value_or(QString());
    QList<ProductVariationModel> offered;
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        const bool placed = batch.location && !batch.location->isEmpty();
        if (batch.inStock.value_or(0) > 0 && (!placed || *batch.location == here))
            offered.append(batch);
    }
    return offered;
}

bool AddExpensePurchaseReturnController::selectProductHandler(const ProductModel &product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        refuse(add_expense_purchase_return::noBatches.toString());
        return false;
    }
    if (picksBatch(product)) {
        startTask(selectVariationHandler(product, false));
        return true;
    }
    addProductHandler(product, batches.first());
    return true;
}

QCoro::Task<bool> AddExpensePurchaseReturnController::selectVariationHandler(ProductModel product,
                                                                             bool autoConfirm)
{
    if (!batchPicker)
        co_return false;
    QPointer self(this);
    const std::optional<ProductVariationModel> picked =
        co_await batchPicker(product, batchesHere(product));
    if (!self || !picked)
        co_return false;
    addProductHandler(product, *picked);
    if (!autoConfirm)
        co_return true;
    const bool placed = co_await confirmAddProductHandler(true);
    co_return self &&placed;
}

QCoro::Task<bool> AddExpensePurchaseReturnController::addProductHandlerMobile(ProductModel product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        refuse(add_expense_purchase_return::noBatches.toString());
        co_return false;
    }
    // The batch is confirmed once it is picked, not before: the entry row is empty until then.
    if (picksBatch(product)) {
        const bool placed = co_await selectVariationHandler(std::move(product), true);
        co_return placed;
    }
    addProductHandler(product, batches.first());
    const bool placed = co_await confirmAddProductHandler(true);
    co_return placed;
}

QCoro::Task<bool> AddExpensePurchaseReturnController::confirmAddProductHandler(bool isStaticLine,
                                                                               qsizetype index)
{
    const PurchaseLine *row = confirmableRow(isStaticLine, index);
    if (!row)
        co_return false;
    const ProductModel product = *row->product;
    if (!isStaticLine) {
        // A placed line keeps its batch; one whose product was replaced returns the new
        // product's batch here, when it has just one.
        QList<ProductVariationModel> batches = row->variations;
        if (batches.isEmpty() && !picksBatch(product)) {
            const QList<ProductVariationModel> here = batchesHere(product);
            if (!here.isEmpty())
                batches = {here.first()};
        }
        co_return settleLine(index, product, std::move(batches));
    }
    BusyGuard busy(isLoading);
    PurchaseLine entry = *row;
    // A figure that is no number yet is named, and the row stays as typed.
    const std::optional<ProductVariationModel> batch = typedBatch(entry);
    if (!batch)
        co_return false;
    entry.variations = {*batch};
    placeEntry(std::move(entry));
    co_return true;
}

QString AddExpensePurchaseReturnController::incrementRefusal(const PurchaseLine &line) const
{
    return line.product && line.product->isVariable ? u"We can't do that"_s : QString();
}

// ---- Saving

bool AddExpensePurchaseReturnController::saveButtonHandler()
{
    if (m_saving())
        return false;
    if (!hasSupplier()) {
        refuse(purchase_messages::selectSupplier.toString());
        return false;
    }
    return true;
}

AddExpensePurchaseReturnController::Built AddExpensePurchaseReturnController::buildReturn() const
{
    for (const QString &refusal : {documentRefusal(), chargesRefusal()}) {
        if (!refusal.isEmpty())
            return {{}, refusal};
    }
    const QString locationId =
        isEdit() ? purchaseData.location.value_or(QString()) : location().id.value_or(QString());
    QList<purchase_model::ItemLine> lines;
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const PurchaseLine &line = itemLines.at(i);
        const ProductModel product = line.product.value_or(ProductModel{});
        // The line's tax is shared over its units, of which there is at least one.
        const ReturnedLine read = readReturnedLine(line, i, {{u"Tax", &PurchaseLine::itemTax}});
        if (!read.refusal.isEmpty())
            return {{}, read.refusal};
        const purchase_document::LineFigures &f = read.figures;
        const ProductVariationModel batch =
            purchase_document::lineBatch(product, line.variations, locationId, f);
        lines.append(purchase_document::itemLine(product, {batch}, f.price, f.mrp, f.cost,
                                                 read.more.front() / f.qty));
    }
    const double total = grandTotal();
    const double tax = totalTax();
    const double taxableTerms[] = {total, -tax};
    PurchaseModel record = returnRecord(locationId, lines, sale_model::TaxData{},
                                        decimal_sum::sum(taxableTerms), tax, total);
    // Neither a tax block nor a series: the server numbers expense returns itself.
    record.taxData.reset();
    record.voucherSeries.reset();
    record.projectLines = projectLines.get();
    return {record, {}};
}

QCoro::Task<bool> AddExpensePurchaseReturnController::saveSaleHandler()
{
    if (m_saving())
        co_return false;
    const auto send = [](PurchaseModel record, bool editing) {
        return editing ? ExpensePurchaseServices::editPurchaseReturn(record)
                       : ExpensePurchaseServices::postPurchaseReturn(record);
    };
    const LookedFor returns{
        [](QString supplierId) { return ExpensePurchaseServices::latest(u"Return"_s, supplierId); },
        {u"return"_s, u"expense purchase return"_s, u"expense purchase returns list"_s},
        purchase_failures::newReturn,
        purchase_failures::returnUpdated};
    co_return co_await sendBuilt(buildReturn(), m_saving, send, returns,
                                 add_expense_purchase_return::added.toString(),
                                 add_expense_purchase_return::updated.toString());
}
