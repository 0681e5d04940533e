#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"

#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/variation_text.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QTimer>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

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

} // namespace

PurchaseDetailController::PurchaseDetailController(const PurchaseFamily &family)
    : decimalPoints(businessDecimals())
    , m_family(family)
{
    showVariationsInfo = !family.expense;
    const QString id = openedWith(family);
    if (id.isEmpty()) {
        snackbarV2(AlertType::error, purchases::idRequired.toString());
        return;
    }
    m_hasId = true;
    QCoro::connect(getData(id), this, [] {});
}

QStringView PurchaseDetailController::route() const
{
    return m_family.expense ? routes::expensePurchaseDetail.name : routes::purchaseDetail.name;
}

QCoro::Task<> PurchaseDetailController::getData(QString id)
{
    QPointer self(this);
    const quint64 serial = ++m_serial;
    isLoading = true;
    QCoro::Task<api::Result<PurchaseModel>> loading = m_family.single({{u"id"_s, id}});
    api::Result<PurchaseModel> answer = co_await std::move(loading);
    if (!self || serial != m_serial)
        co_return;
    if (answer) {
        m_loaded = true;
        failure = std::nullopt;
        const QString source =
            answer->isPurchaseReturn ? answer->ogPurchaseId.value_or(QString()) : QString();
        rows = rowsOf(*answer, showVariationsInfo());
        purchase = std::move(*answer);
        // A return without the purchase it returns has nothing to ask for.
        if (!source.isEmpty())
            QCoro::connect(getOgData(source), this, [] {});
    } else {
        failure = answer.error();
        api::failureToast(answer.error());
    }
    isLoading = false;
}

QCoro::Task<> PurchaseDetailController::getOgData(QString id)
{
    QPointer self(this);
    const quint64 serial = ++m_ogSerial;
    QCoro::Task<api::Result<PurchaseModel>> loading = m_family.single({{u"id"_s, id}});
    api::Result<PurchaseModel> answer = co_await std::move(loading);
    if (!self || serial != m_ogSerial)
        co_return;
    if (answer)
        sourcePurchase = std::move(*answer);
}

void PurchaseDetailController::refresh()
{
    QCoro::connect(getData(purchase().id.value_or(QString())), this, [] {});
}

void PurchaseDetailController::getTableRows()
{
    rows = rowsOf(purchase(), showVariationsInfo());
}

void PurchaseDetailController::setShowVariations(bool shown)
{
    if (shown == showVariationsInfo() || m_family.expense)
        return;
    showVariationsInfo = shown;
    getTableRows();
    // The page redraws its grid from the new rows.
    purchase.refresh();
}

QString PurchaseDetailController::batchText(const ProductVariationModel &batch)
{
    return variationRowText(batch);
}

namespace {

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

QList<PurchaseDetailRow> PurchaseDetailController::rowsOf(const PurchaseModel &purchase,
                                                          bool withBatches)
{
    QList<PurchaseDetailRow> out;
    const QList<Line> lines = purchase.itemLines.value_or(QList<Line>());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const QList<ProductVariationModel> batches =
            line.variations.value_or(QList<ProductVariationModel>());
        PurchaseDetailRow row;
        row.id = line.id.value_or(QString());
        row.sn = QString::number(i + 1);
        row.sku = line.product ? line.product->sku.value_or(QString()) : QString();
        row.item = line.product ? line.product->name.value_or(QString()) : QString();
        row.qty = lineQuantity(line);
        row.unitCostExc = line.unitPriceExcTax;
        row.unitCostInc = line.unitPriceIncTax;
        row.lineTotal = line.unitPriceIncTax.value_or(0) * row.qty.value_or(0);
        row.mrp = line.unitMrp;
        if (!batches.isEmpty())
            row.totalAmount = batches.first().salePriceInc;
        out.append(row);
        const bool hasBatches = line.product && line.product->variationLines &&
                                !line.product->variationLines->isEmpty();
        if (!withBatches || !hasBatches)
            continue;
        for (qsizetype j = 0; j < batches.size(); ++j) {
            const ProductVariationModel &batch = batches[j];
            PurchaseDetailRow sub;
            sub.sn = QString::number(i + 1) + u'.' + QString::number(j + 1);
            sub.sku = batch.subSku.value_or(QString());
            sub.item = batchText(batch);
            if (j < line.variationLines.size())
                sub.qty = line.variationLines[j].quantity;
            sub.lineTotal = 0;
            sub.mrp = batch.mrpInc.value_or(0);
            sub.totalAmount = batch.salePriceInc.value_or(0);
            out.append(sub);
        }
    }
    return out;
}

grid::RecordColumns<PurchaseDetailRow> PurchaseDetailController::tableColumns()
{
    using namespace grid::look;
    using R = PurchaseDetailRow;
    grid::RecordColumns<R> c;
    c.id(15);
    c.add(u"S/n"_s, u"sn"_s, 10, &R::sn, centre | frozen);
    c.add(u"SKU"_s, u"sku"_s, 20, &R::sku, centre | frozen);
    c.add(u"Item"_s, u"item"_s, 40, &R::item, centre);
    c.add(u"Qty"_s, u"qty"_s, 15, &R::qty, money);
    c.add(u"Unit Cost (Before Tax)"_s, u"unitCostExc"_s, 18, &R::unitCostExc, money);
    c.add(u"Unit Cost (Inc Tax)"_s, u"unitCostInc"_s, 18, &R::unitCostInc, money);
    c.add(u"Line Total"_s, u"lineTotal"_s, 18, &R::lineTotal, money);
    c.add(u"MRP"_s, u"mrp"_s, 18, &R::mrp,
          isMrpDisabled() ? money | right | hidden : money | right);
    c.add(u"Unit (Selling Price)"_s, u"totalAmount"_s, 25, &R::totalAmount, money | right);
    c.actions(10, {{.key = u"label"_s, .icon = u"print"_s, .tip = u"Print Label"_s}});
    return c;
}

double PurchaseDetailController::paidAmount() const
{
    const QList<TransactionModel> lines =
        purchase().paymentLines.value_or(QList<TransactionModel>());
    return std::accumulate(
        lines.cbegin(), lines.cend(), 0.0,
        [](double sum, const TransactionModel &t) { return sum + t.amount.value_or(0); });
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
    if (id.isEmpty() || m_deleting)
        co_return;
    QPointer self(this);
    m_deleting = true;
    const auto call = [id, family = &m_family] { return family->remove(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = purchases::deleteQuestion.toString(), .questionStays = true},
                      call, m_family.deleted.toString(), api::FailureToast::off());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    co_await finishDelete(removed, id);
}

QCoro::Task<> PurchaseDetailController::deleteReturnVoucherHandler()
{
    const QString id = purchase().id.value_or(QString());
    if (id.isEmpty() || m_deleting)
        co_return;
    QPointer self(this);
    m_deleting = true;
    const auto call = [id, family = &m_family] { return family->removeReturn(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.permission = m_family.deleteReturnPermission.toString(),
                       .mpin = true,
                       .confirm = purchases::removeQuestion.toString(),
                       .questionStays = true},
                      call, {}, api::FailureToast::off());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    co_await finishDelete(removed, id);
}

QCoro::Task<> PurchaseDetailController::finishDelete(std::optional<bool> removed, QString id)
{
    m_deleting = false;
    if (!removed)
        co_return;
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
    VoucherEntry *entry = provided::find<VoucherEntry>();
    if (!entry) {
        snackbarV2(AlertType::info, u"Adding a payment is not available yet"_s);
        return;
    }
    QPointer self(this);
    entry->addVoucherHandler(
        u"payment"_s, *shown.supplier,
        [self] {
            if (self)
                self->refresh();
        },
        {.onlyPayment = true, .voucherId = shown.id.value_or(QString())}, context);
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
