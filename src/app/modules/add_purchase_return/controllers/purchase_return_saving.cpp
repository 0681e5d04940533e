// The return as the server stores it: paid, each line's batches as they go back, the tax block
// per code and rate; and the save that sends it, closes the screen and has the stock re-read.
#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/refusal.h"
#include "app/data/api/services/purchase_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/stock_events.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/routes/page_stack.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddPurchaseReturnController::Built AddPurchaseReturnController::buildReturn() const
{
    // Saved without the lines that could not be read, the stored document would lose them.
    if (!itemLines.isEmpty() && !isLoading() && hasSupplier() && m_failedLines > 0)
        return {{},
                u"A line of the stored voucher could not be loaded (Error Code: 139): "
                u"the return cannot be saved"_s};
    for (const QString &refusal : {documentRefusal(), chargesRefusal()}) {
        if (!refusal.isEmpty())
            return {{}, refusal};
    }

    const QString type = gstType();
    const QString locationId =
        isEdit() ? purchaseData.location.value_or(QString()) : location().id.value_or(QString());
    purchase_document::Lines lines(type);
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const PurchaseLine &line = itemLines.at(i);
        const ProductModel product = line.product.value_or(ProductModel{});
        const ReturnedLine read = readReturnedLine(line, i);
        if (!read.refusal.isEmpty())
            return {{}, read.refusal};
        // Lines returned from batches picked in the batch-wise entry send those batches; a line
        // whose figures made its one batch sends that batch at the line's figures.
        if (const QString refusal =
                addSentLine(lines, product, line, locationId, read.figures,
                            lineUnitTax(product, read.figures.cost), !directEntry(product));
            !refusal.isEmpty())
            return {{}, refusal};
    }
    const double tax = lines.tax();
    const double taxable = lines.taxable();
    const double freight = totalFreightCharges();
    const double discount = totalDiscount();
    const double finalTerms[] = {taxable, tax, freight, -discount};

    return {returnRecord(locationId, lines.items(), lines.taxData(grandTotal()), taxable, tax,
                         decimal_sum::sum(finalTerms)),
            {}};
}

QCoro::Task<bool> AddPurchaseReturnController::saveSaleHandler()
{
    const auto send = [](PurchaseModel record, bool editing) -> QCoro::Task<api::Result<bool>> {
        QCoro::Task<api::Result<bool>> request = editing
                                                     ? PurchaseServices::editPurchaseReturn(record)
                                                     : PurchaseServices::postPurchaseReturn(record);
        const api::Result<bool> saved = co_await std::move(request);
        // Sent is sent: the batches may have moved even when the reply did not come back well.
        EventHub::publish(StockChangedEvent{});
        co_return saved;
    };
    const LookedFor returns{
        [](QString supplierId) { return PurchaseServices::latest(u"Return"_s, supplierId); },
        {u"return"_s, u"purchase return"_s, u"purchase returns list"_s},
        purchase_failures::newReturn,
        purchase_failures::returnUpdated};
    return sendBuilt(buildReturn(), isLoading, send, returns,
                     u"Purchase Return added successfully"_s,
                     u"Purchase Return Updated successfully"_s);
}

void AddPurchaseReturnController::saveButtonHandler()
{
    if (!hasSupplier()) {
        refuse(u"Please select a supplier first"_s);
        return;
    }
    startTask(saveSaleHandler());
}
