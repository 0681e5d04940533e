#include "app/modules/add_spares/controllers/add_spares_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/confirmation_helper.h"

#include <QPointer>

#include <boost/json/array.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<bool> confirmed(QString message)
{
    const std::optional<bool> answer = co_await ConfirmationHelper::confirmationPopup(
        std::move(message), ConfirmationHelper::yesThen({}), ConfirmationHelper::closeWithNo());
    co_return answer.value_or(false);
}

// A figure as typed: blank reads as 0; anything else must be a number.
std::optional<double> figure(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString locationName()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().name.value_or(QString()) : QString();
}

} // namespace

AddSparesController::AddSparesController()
    : askToContinue(&confirmed)
{
    if (const SessionState *session = SessionState::instance())
        repairSettings = session->businessSettings().repairModuleSettings;
}

void AddSparesController::setDataOnInit(const JobSheetModel &sheet)
{
    jobSheet = sheet;
}

QList<ProductVariationModel> AddSparesController::availableBatches(const ProductModel &product,
                                                                   const QString &locationId)
{
    QList<ProductVariationModel> out;
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        const bool here = !batch.location || *batch.location == locationId;
        if (here && batch.inStock.value_or(0) > 0)
            out.append(batch);
    }
    return out;
}

void AddSparesController::selectProductHandler(const ProductModel &product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        snackbarV2(AlertType::error, u"This Product is't available"_s);
        return;
    }
    const QString location = api::selectedLocationId();
    if (!product.isVariable && batches.size() == 1) {
        const ProductVariationModel &only = batches.first();
        if (only.location && *only.location != location) {
            snackbarV2(AlertType::error, u"This product is not available at "_s + locationName());
            return;
        }
        addProductHandler(product, only);
        return;
    }
    Q_EMIT variationPickRequested(product, availableBatches(product, location));
}

void AddSparesController::addProductHandler(const ProductModel &product,
                                            const ProductVariationModel &batch)
{
    staticProductLine.product = product;
    staticProductLine.variation = batch;
    staticProductLine.quantity = u"1"_s;
    staticProductLine.purchasePrice = formatting::amount(batch.purchasePriceExc.value_or(0), 2);
    staticProductLine.salePrice = formatting::amount(batch.salePriceInc.value_or(0), 2);
    staticProductLine.productName = product.name.value_or(QString());
    Q_EMIT entryChanged();
}

QString AddSparesController::statusFor(const ProductModel &product,
                                       const RepairModuleSettings &settings)
{
    if (!product.isStockManaged)
        return u"Used"_s;
    if (!settings.spareParts || settings.spareParts->isApprovalRequired.value_or(true))
        return u"Requested"_s;
    return settings.spareParts->defaultStatus.value_or(u"Used"_s);
}

QCoro::Task<bool> AddSparesController::confirmAddProductHandler()
{
    const EntryLine entry = staticProductLine;
    if (!entry.product || !entry.variation) {
        snackbarV2(AlertType::error, u"Please select a product and batch"_s);
        co_return false;
    }
    const std::optional<double> quantity = figure(entry.quantity);
    if (quantity && *quantity <= 0) {
        snackbarV2(AlertType::error, u"Please Enter A Valid Quantity"_s);
        co_return false;
    }
    // A whole number of parts, and figures that read as numbers.
    bool whole = false;
    const qint64 qty = entry.quantity.trimmed().toLongLong(&whole);
    const std::optional<double> cost = figure(entry.purchasePrice);
    const std::optional<double> price = figure(entry.salePrice);
    if (!quantity || !whole || entry.purchasePrice.trimmed().isEmpty() ||
        entry.salePrice.trimmed().isEmpty() || !cost || !price) {
        snackbarV2(AlertType::error, u"Something isn't right"_s);
        co_return false;
    }
    if (entry.product->isStockManaged && *quantity > entry.product->inStock.value_or(0)) {
        QPointer self(this);
        const bool go = co_await askToContinue(
            u"This Spare Is Out Of Stock In This Location, Do You Want To Continue?"_s);
        if (!self)
            co_return false;
        if (!go) {
            resetStaticProductLine();
            co_return false;
        }
    }
    SparesUsedModel line;
    line.item = entry.product;
    line.variation = entry.variation;
    line.qty = qty;
    line.cost = *cost;
    line.salePrice = *price;
    line.isHidden = entry.isHidden;
    line.currentStatus = statusFor(*entry.product, repairSettings);
    spareLines.append(line);
    resetStaticProductLine();
    co_return true;
}

void AddSparesController::resetStaticProductLine()
{
    staticProductLine = EntryLine{};
    Q_EMIT entryChanged();
}

void AddSparesController::setHidden(bool hidden, bool zeroPrice)
{
    staticProductLine.isHidden = hidden;
    if (hidden && zeroPrice)
        staticProductLine.salePrice = u"0.0"_s;
    Q_EMIT entryChanged();
}

void AddSparesController::qtyIncrement(qsizetype index)
{
    if (index < 0 || index >= spareLines.size())
        return;
    SparesUsedModel line = spareLines.at(index);
    line.qty = line.qty.value_or(0) + 1;
    spareLines.replace(index, line);
}

void AddSparesController::qtyDecrement(qsizetype index)
{
    if (index < 0 || index >= spareLines.size())
        return;
    SparesUsedModel line = spareLines.at(index);
    if (line.qty.value_or(0) <= 1) {
        spareLines.removeAt(index);
        return;
    }
    line.qty = line.qty.value_or(0) - 1;
    spareLines.replace(index, line);
}

void AddSparesController::removeItemLineHandler(qsizetype index)
{
    if (index >= 0 && index < spareLines.size())
        spareLines.removeAt(index);
}

void AddSparesController::updateLineNoteHandler(qsizetype index, const QString &note)
{
    if (index < 0 || index >= spareLines.size())
        return;
    SparesUsedModel line = spareLines.at(index);
    line.lineNote = note;
    spareLines.replace(index, line);
}

void AddSparesController::resetHandler()
{
    // The save's own guard ends the busy flag; a closed entry keeps none of its lines.
    spareLines.clear();
    resetStaticProductLine();
}

QByteArray AddSparesController::body() const
{
    boost::json::array lines;
    for (const SparesUsedModel &line : spareLines())
        lines.push_back(codec::write(line));
    return codec::encodeBytes(lines);
}

QCoro::Task<bool> AddSparesController::saveHandler()
{
    if (isLoading())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const QByteArray sent = body();
    const api::Result<bool> kept =
        co_await RepairServices::requestSparesParts(jobSheet().id.value_or(QString()), sent);
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::sparesRequested));
    if (!self)
        co_return false;
    co_return kept &&*kept;
}

double AddSparesController::totalQty() const
{
    double total = 0;
    for (const SparesUsedModel &line : spareLines())
        total += double(line.qty.value_or(0));
    return total;
}

double AddSparesController::totalCost() const
{
    double total = 0;
    for (const SparesUsedModel &line : spareLines())
        total += line.cost.value_or(0) * double(line.qty.value_or(0));
    return total;
}

double AddSparesController::totalSalePrice() const
{
    double total = 0;
    for (const SparesUsedModel &line : spareLines())
        total += line.salePrice.value_or(0) * double(line.qty.value_or(0));
    return total;
}
