#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/purchase_services.h"
#include "app/modules/add_expense_purchase/add_expense_purchase_constants.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString variableRefused = u"Variable Products Not Allowed"_s;

} // namespace

// Every figure with the business's count of decimals ("100.00"); the entry row's cells "0" until a
// product is chosen (which makes the quantity "1"); a quantity of 0 or less counts as one unit.
AddExpensePurchaseController::AddExpensePurchaseController(QObject *parent)
    : PurchaseEntryCore({.asAmount = true,
                         .worksOutOnTyping = true,
                         .noQuantityIsOne = true,
                         .blank = u"0"_s,
                         .entryQuantity = u"1"_s},
                        parent)
    , payments(*this,
               {.save = [this] { return saveSaleHandler(); }, .keepsQuickPaymentOnFailure = true})
{
    // The entry row starts on one unit, as it does each time a product is chosen.
    staticProductLine.update([](PurchaseLine &line) { line.quantity = figureOf(u"1"_s); });
}

QStringList AddExpensePurchaseController::getPermissions(bool edit)
{
    return purchase_messages::entryPermissions(purchase_messages::expensePurchase, edit);
}

QString AddExpensePurchaseController::title() const
{
    return isEdit() ? add_expense_purchase::editTitle + purchaseData.voucherNo.value_or(QString())
                    : add_expense_purchase::addTitle.toString();
}

void AddExpensePurchaseController::onInit(
    const std::optional<route_args::AddExpensePurchase> &arguments)
{
    openAtSelectedLocation();
    payments.takeDefaultAccounts();

    if (arguments && arguments->isEdit && arguments->purchase) {
        const PurchaseModel &stored = *arguments->purchase;
        // The day is the stored one; the time of day stays the opening's.
        loadStoredPurchase(stored, false);
        payments.paymentLines.assign(stored.paymentLines.value_or(QList<TransactionModel>{}));
        projectLines.assign(stored.projectLines);
        purchaseNoteController.load(stored.staffNote.value_or(QString()));
        loadStoredLines(stored);
        // The entry row waits for the next product on one unit.
        staticProductLine.update([](PurchaseLine &line) { line.quantity = figureOf(u"1"_s); });
    } else {
        purchaseData = PurchaseModel{};
        // Opened from the list (with arguments) the tax type is the business's first choice.
        if (arguments)
            takeFirstTaxType();
    }
    if (arguments && arguments->callback)
        onCloseCallback = arguments->callback;
    totalsTrigger.refresh();
}

// ---- Lines

bool AddExpensePurchaseController::selectProductHandler(const ProductModel &product)
{
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        refuse(u"This product is not available for purchase"_s);
        return false;
    }
    addProductHandler(product, lines.first());
    return true;
}

QCoro::Task<bool> AddExpensePurchaseController::confirmAddProductHandler(bool isStaticLine,
                                                                         qsizetype index)
{
    BusyGuard busy(isLoading);
    const PurchaseLine *row = confirmableRow(isStaticLine, index);
    if (!row)
        co_return false;
    const ProductModel &product = *row->product;
    if (product.isVariable) {
        refuse(variableRefused);
        co_return false;
    }
    const QList<ProductVariationModel> stock =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (isStaticLine) {
        // A figure that is no number yet is named, and the row stays as typed.
        if (!figuresRead(*row,
                         {{purchase_messages::qtyCaption, &PurchaseLine::quantity},
                          {purchase_messages::costCaption, &PurchaseLine::unitCostBeforeTax},
                          {purchase_messages::costIncCaption, &PurchaseLine::unitCostIncTax}}))
            co_return false;
        PurchaseLine entry = *row;
        ProductVariationModel batch;
        if (entry.variation)
            batch.id = entry.variation->id;
        const double quantity = entry.quantity.value;
        batch.inStock = quantity;
        batch.purchaseQty = quantity;
        batch.purchasePriceExc = entry.unitCostBeforeTax.value;
        batch.mrpInc = purchase_line::counted(entry.unitMrp);
        batch.salePriceInc = purchase_line::counted(entry.unitPrice);
        batch.product = product.id;
        entry.variations = {batch};
        placeEntry(std::move(entry));
        co_return true;
    }
    // A placed line buys the product's first batch; its figures stay the line's own.
    ProductVariationModel batch;
    if (!stock.isEmpty())
        batch.id = stock.first().id;
    batch.product = product.id;
    co_return settleLine(index, product, {batch});
}

QString AddExpensePurchaseController::incrementRefusal(const PurchaseLine &line) const
{
    return line.product && line.product->isVariable ? u"We can't do that"_s : QString();
}

// ---- Saving

bool AddExpensePurchaseController::saveButtonHandler(bool smallLayout)
{
    // The small layout's payment page holds the supplier picker, and asks for it there.
    if (!smallLayout && !hasSupplier()) {
        refuse(purchase_messages::selectSupplier.toString());
        return false;
    }
    return true;
}

PurchaseEntryCore::Built AddExpensePurchaseController::buildPurchase() const
{
    if (const QString refusal = documentRefusal(); !refusal.isEmpty())
        return {{}, refusal};
    const QString locationId =
        isEdit() ? purchaseData.location.value_or(QString()) : location().id.value_or(QString());
    QList<purchase_model::ItemLine> lines;
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const PurchaseLine &line = itemLines.at(i);
        if (const QString refusal = lineFigureRefusal(line, i, true); !refusal.isEmpty())
            return {{}, refusal};
        const ProductModel product = line.product.value_or(ProductModel{});
        const QString sku = product.sku.value_or(QString());
        const double q = line.quantity.value;
        const double c = line.unitCostBeforeTax.value;
        const double mrp = line.unitMrp.value;
        const double price = line.unitPrice.value;
        // The tax of one unit, as the line showed it for the whole line.
        const double a = purchase_line::counted(line.itemTax) / q;
        QList<ProductVariationModel> sent;
        if (product.isVariable) {
            std::optional<QList<ProductVariationModel>> bought =
                purchase_document::sentBatches(line.variations, locationId, c, a, q);
            if (!bought)
                return {{}, purchase_document::quantityMismatch(sku)};
            sent = std::move(*bought);
        } else {
            ProductVariationModel batch =
                purchase_document::lineBatch(product, line.variations, locationId,
                                             {.qty = q, .cost = c, .mrp = mrp, .price = price});
            batch.purchaseQty = q;
            batch.purchasePriceTax = a;
            sent.append(std::move(batch));
        }
        if (!purchase_document::allOf(product, sent))
            return {{}, purchase_document::productMismatch(sku)};
        lines.append(purchase_document::itemLine(product, std::move(sent), price, mrp, c, a));
    }
    const double total = grandTotal();
    if (const QString refusal = payments.refusal(total); !refusal.isEmpty())
        return {{}, refusal};

    // An edit keeps what the server stored of the purchase (its number, its creation) and
    // changes only what the entry shows.
    PurchaseModel record = isEdit() ? purchaseData : PurchaseModel{};
    if (const SessionState *session = SessionState::instance()) {
        record.business = session->business().id;
        record.financialYear = session->financialYear().id;
    }
    record.location = locationId;
    record.purchaseDate = DateTimeValue::local(QDateTime(purchaseDateController(), m_timeOfDay));
    record.supplier = supplier();
    record.isPurchaseReturn = false;
    record.status = u"final"_s;
    record.type = u"Purchase"_s;
    record.paymentStatus = u"due"_s;
    record.isPaid = false;
    record.refNo = refNoController();
    record.taxableValue = total - totalTax();
    record.taxValue = totalTax();
    record.gstType = gstType();
    record.discount = totalDiscount();
    record.freightCharges = totalFreightCharges();
    record.finalTotal = total;
    record.dueAmount = 0;
    record.roundOffAmount = 0;
    record.staffNote = purchaseNoteController();
    record.itemLines = lines;
    record.paymentLines = payments.paymentLines.get();
    record.projectLines = projectLines.get();
    record.amoundPaid = payments.totalPaid();
    return {record, {}};
}

PurchaseEntryCore::LookedFor AddExpensePurchaseController::lookedFor() const
{
    return {[](QString supplierId) {
                return ExpensePurchaseServices::latest(u"Purchase"_s, supplierId);
            },
            {u"purchase"_s, u"expense purchase"_s, u"expense purchases list"_s},
            purchase_failures::newPurchase};
}

QCoro::Task<api::Result<bool>> AddExpensePurchaseController::sendPurchase(PurchaseModel record,
                                                                          bool editing) const
{
    return editing ? ExpensePurchaseServices::editPurchase(std::move(record))
                   : ExpensePurchaseServices::postPurchase(std::move(record));
}

QCoro::Task<bool> AddExpensePurchaseController::saveSaleHandler()
{
    const auto send = [this](PurchaseModel record, bool editing) {
        return sendPurchase(std::move(record), editing);
    };
    return sendBuilt(buildPurchase(), isLoading, send, lookedFor(),
                     u"Purchase added successfully"_s, u"Purchase Updated successfully"_s);
}
