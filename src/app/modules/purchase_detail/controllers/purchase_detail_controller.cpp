#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"

#include "app/core/event_hub.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QString openedWith(const PurchaseFamily &family)
{
    if (family.expense) {
        const std::optional<route_args::ExpensePurchaseDetail> arguments =
            PageStack::arguments(routes::expensePurchaseDetail);
        return arguments ? arguments->id.trimmed() : QString();
    }
    const std::optional<route_args::PurchaseDetail> arguments =
        PageStack::arguments(routes::purchaseDetail);
    return arguments ? arguments->id.trimmed() : QString();
}

// A line's quantity: its own, else its first batch's. The expense purchase entry sends a line's
// quantity in its batch alone, so reading `qty` only would show every such line empty and its
// total as 0.
std::optional<double> lineQuantity(const purchase_model::ItemLine &line)
{
    if (line.qty)
        return line.qty;
    if (!line.variations || line.variations->isEmpty())
        return std::nullopt;
    const ProductVariationModel &batch = line.variations->first();
    return batch.purchaseQty ? batch.purchaseQty : batch.inStock;
}

} // namespace

PurchaseDetailController::PurchaseDetailController(const PurchaseFamily &family)
    : purchase([this] {
        return m_family.single({{u"id"_s, m_id}});
    })
    , sourcePurchase([this] {
        return m_family.single({{u"id"_s, m_sourceId}});
    })
    , decimalPoints(detail_blocks::businessDecimals())
    , m_family(family)
{
    // A side look-up of the page: the return's own load has told its failure, and the page
    // stands without the purchase it returns.
    sourcePurchase.failure = api::FailureToast::off();
    showVariationsInfo = !family.expense;
    // The rows follow the voucher and the switch before the page redraws from them; a return
    // then asks for the purchase it returns, when it names one.
    connect(&purchase, &RxBase::changed, this, [this] {
        rows = rowsOf(purchase(), showVariationsInfo());
        m_sourceId = isReturn() ? purchase().ogPurchaseId.value_or(QString()) : QString();
        if (!m_sourceId.isEmpty())
            sourcePurchase.reload();
    });
    connect(&showVariationsInfo, &RxBase::changed, this,
            [this] { rows = rowsOf(purchase(), showVariationsInfo()); });
    m_id = openedWith(family);
    if (m_id.isEmpty()) {
        snackbarV2(AlertType::error, purchases::idRequired.toString());
        return;
    }
    purchase.reload();
}

QStringView PurchaseDetailController::route() const
{
    return m_family.expense ? routes::expensePurchaseDetail.name : routes::purchaseDetail.name;
}

void PurchaseDetailController::setShowVariations(bool shown)
{
    if (!m_family.expense)
        showVariationsInfo = shown;
}

QList<PurchaseDetailRow> PurchaseDetailController::rowsOf(const PurchaseModel &purchase,
                                                          bool withBatches)
{
    QList<PurchaseDetailRow> out;
    const QList<Line> lines = purchase.itemLines.value_or(QList<Line>());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const QList<ProductVariationModel> batches =
            line.variations.value_or(QList<ProductVariationModel>());
        const PurchaseDetailRow row =
            detail_blocks::lineRow(i, line.id.value_or(QString()), line.product, lineQuantity(line),
                                   line.unitPriceExcTax, line.unitPriceIncTax, line.unitMrp,
                                   batches.isEmpty() ? std::nullopt : batches.first().salePriceInc);
        out.append(row);
        // Batches of a product that keeps none are no sub-rows.
        const bool hasBatches = line.product && line.product->variationLines &&
                                !line.product->variationLines->isEmpty();
        if (!withBatches || !hasBatches)
            continue;
        for (qsizetype j = 0; j < batches.size(); ++j) {
            const std::optional<double> qty = j < line.variationLines.size()
                                                  ? std::optional(line.variationLines[j].quantity)
                                                  : std::nullopt;
            out.append(detail_blocks::batchRow(row, j, batches[j], qty));
        }
    }
    return out;
}

double PurchaseDetailController::paidAmount() const
{
    return detail_blocks::paidAmount(purchase().paymentLines);
}

double PurchaseDetailController::totalQuantity() const
{
    const QList<Line> lines = purchase().itemLines.value_or(QList<Line>());
    return std::accumulate(lines.cbegin(), lines.cend(), 0.0, [](double sum, const Line &l) {
        return sum + lineQuantity(l).value_or(0);
    });
}

QString PurchaseDetailController::exportTitle() const
{
    return (isReturn() ? m_family.exportReturn : m_family.exportPurchase).toString() +
           purchase().voucherNo.value_or(QString());
}

QCoro::Task<> PurchaseDetailController::deleteHandler()
{
    const QString id = purchase().id.value_or(QString());
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const auto call = [id, family = &m_family] { return PurchaseFamily::removeOf(family, id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = purchases::deleteQuestion.toString(), .questionStays = true},
                      call, m_family.deleted.toString(), m_family.deleteFailure());
    const std::optional<bool> removed = co_await std::move(removing);
    if (self)
        finishDelete(removed, id);
}

QCoro::Task<> PurchaseDetailController::deleteReturnVoucherHandler()
{
    const QString id = purchase().id.value_or(QString());
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const auto call = [id, family = &m_family] { return family->removeReturn(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.permission = m_family.deleteReturnPermission.toString(),
         .mpin = true,
         .confirm = purchases::removeQuestion.toString(),
         .questionStays = true},
        call, m_family.returnDeleted.toString(), PurchaseFamily::deleteReturnFailure());
    const std::optional<bool> removed = co_await std::move(removing);
    if (self)
        finishDelete(removed, id);
}

void PurchaseDetailController::finishDelete(std::optional<bool> removed, const QString &id)
{
    if (!removed)
        return;
    // The page of a voucher that is gone closes; every list that shows it drops it.
    EventHub::publish(PurchaseDeletedEvent{id});
    if (PageStack::current() == route())
        PageStack::back();
}

void PurchaseDetailController::addPaymentHandler(QWidget *context)
{
    const PurchaseModel &shown = purchase();
    if (!shown.supplier) {
        snackbarV2(AlertType::error, u"This voucher has no supplier to pay"_s);
        return;
    }
    detail_blocks::addVoucher(purchase, u"payment"_s, *shown.supplier,
                              {.onlyPayment = true, .voucherId = shown.id.value_or(QString())},
                              context);
}

void PurchaseDetailController::printLineLabels(const QString &lineId) const
{
    // The row's own line only, with all its batches.
    PurchaseModel one = purchase();
    QList<purchase_model::ItemLine> lines;
    for (const purchase_model::ItemLine &line :
         one.itemLines.value_or(QList<purchase_model::ItemLine>()))
        if (line.id == lineId)
            lines.append(line);
    one.itemLines = lines;
    PageStack::push(routes::printLabels, {.purchase = one});
}
