// The purchase as the server stores it: each line's batches settled from its figures, the tax
// block with its summary per code and rate, and the payments checked against the final total.
#include "app/core/refusal.h"
#include "app/data/api/services/purchase_services.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/utils/decimal_sum.h"

using namespace Qt::StringLiterals;

AddPurchaseController::Built AddPurchaseController::buildPurchase() const
{
    if (const QString refusal = documentRefusal(); !refusal.isEmpty())
        return {{}, refusal};
    if (refDateController.isEntryInvalid())
        return {{}, u"Enter a valid date in Ref. Date"_s};

    const QString type = gstType();
    const bool taxed = entry_screen::isTaxed(type);
    const QString locationId =
        isEdit() ? purchaseData.location.value_or(QString()) : location().id.value_or(QString());
    purchase_document::Lines lines(type);
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const PurchaseLine &line = itemLines.at(i);
        const ProductModel product = line.product.value_or(ProductModel{});
        const QString name = product.name.value_or(line.productName);
        const QString sku = product.sku.value_or(QString());
        if (line.variations.isEmpty())
            return {{}, u"Please select a variation for "_s + name};
        if (const QString refusal = lineFigureRefusal(line, i, true); !refusal.isEmpty())
            return {{}, refusal};
        // Read when they were typed or worked out; the refusal above took any that is no number.
        const purchase_document::LineFigures figures{.qty = line.quantity.value,
                                                     .cost = line.unitCostBeforeTax.value,
                                                     .mrp = line.unitMrp.value,
                                                     .price = line.unitPrice.value};
        // The tax the line showed, under the business's regime.
        const double unitTax = taxed ? purchase_document::unitTax(product, type, figures.cost) : 0;

        const ProductVariationModel &first = line.variations.first();
        const auto finish = [&](ProductVariationModel &batch) {
            const bool fresh = newBatch(product);
            // A new purchase of a batch product makes a new batch; an edit keeps the one it made.
            if (fresh && !isEdit())
                batch.id.reset();
            batch.priceGroupLines = first.priceGroupLines;
            // The expiry typed in the batch-wise entry is the stock's, batch product or not: it
            // is not dropped on the way to the server.
            if (fresh || product.isExpiryDateEnabled.value_or(false))
                batch.expiresOn = first.expiresOn;
        };
        if (const QString refusal =
                addSentLine(lines, product, line, locationId, figures, unitTax, product.isVariable,
                            finish, u"Variations list is empty for SKU: "_s + sku + u":"_s);
            !refusal.isEmpty())
            return {{}, refusal};
    }
    const double tax = lines.tax();
    const double taxable = lines.taxable();

    // The round-off is this entry's own figure; the others are named as every entry names them.
    if (!entry_screen::number(roundOffController()))
        return {{}, entry_screen::notANumber(u"Round Off")};
    const double freight = totalFreightCharges();
    const double roundOff = roundOffAmount();
    const double discount = totalDiscount();
    const double paid = payments.totalPaid();
    const double finalTerms[] = {taxable, tax, freight, roundOff, -discount};
    const double finalTotal = decimal_sum::sum(finalTerms);
    if (const QString refusal = payments.refusal(finalTotal); !refusal.isEmpty())
        return {{}, refusal};

    PurchaseModel record = documentRecord(locationId, lines.items(), lines.taxData(grandTotal()),
                                          taxable, tax, finalTotal);
    if (refDateController().isValid())
        record.refDate = DateTimeValue::local(QDateTime(refDateController(), QTime(0, 0)));
    record.isPurchaseReturn = false;
    record.type = u"Purchase"_s;
    record.paymentStatus = u"due"_s;
    record.isPaid = false;
    record.voucherNo = voucherNoController();
    record.roundOffAmount = roundOff;
    record.staffNote = purchaseNoteController();
    record.paymentLines = payments.paymentLines.get();
    record.amoundPaid = paid;
    return {record, {}};
}

QCoro::Task<api::Result<bool>> AddPurchaseController::sendPurchase(PurchaseModel record,
                                                                   bool editing) const
{
    return editing ? PurchaseServices::editPurchase(std::move(record))
                   : PurchaseServices::postPurchase(std::move(record));
}

PurchaseEntryCore::LookedFor AddPurchaseController::lookedFor() const
{
    return {[](QString supplierId) { return PurchaseServices::latest(u"Purchase"_s, supplierId); },
            {u"purchase"_s, u"purchase"_s, u"purchases list"_s},
            purchase_failures::newPurchase};
}

QCoro::Task<bool> AddPurchaseController::saveSaleHandler()
{
    const auto send = [this](PurchaseModel record, bool editing) {
        return sendPurchase(std::move(record), editing);
    };
    return sendBuilt(buildPurchase(), isLoading, send, lookedFor(),
                     u"Purchase added successfully"_s, u"Purchase Updated successfully"_s);
}

bool AddPurchaseController::saveButtonHandler(bool smallLayout)
{
    if (smallLayout)
        return true;
    if (!hasSupplier()) {
        refuse(purchase_messages::selectSupplier.toString());
        return false;
    }
    return true;
}
