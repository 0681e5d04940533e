#include "app/modules/sale_detail/controllers/sale_detail_controller.h"

#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/sale_events.h"
#include "app/helpers/settings_getters.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

const QString removeQuestion = u"Are you sure you want to remove"_s;

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

SaleModel emptySale()
{
    SaleModel sale;
    sale.paymentStatus = u"due"_s;
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    return sale;
}

// ", Size: XL" after the product's name, the first variation on a line of its own; a slot
// without a variation is its blank alone.
QString variationPart(const std::optional<product_variation_model::Variation> &variation,
                      bool first)
{
    QString text;
    if (variation && variation->id)
        text += (first ? u"\n"_s : u", "_s) + variation->id->name.value_or(QString()) + u':';
    text += u' ';
    if (variation && variation->value)
        text += *variation->value;
    return text;
}

} // namespace

SaleDetailController::SaleDetailController()
    : sale(emptySale())
    , decimalPoints(businessDecimals())
{
    const std::optional<route_args::SaleDetail> arguments =
        PageStack::arguments(routes::saleDetail);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Id is required"_s);
        return;
    }
    QCoro::connect(getData(arguments->id.trimmed()), this, [] {});
}

QCoro::Task<> SaleDetailController::getData(QString id)
{
    QPointer self(this);
    const quint64 serial = ++m_serial;
    isLoading = true;
    QCoro::Task<api::Result<SaleModel>> loading = PosServices::getSaleData({{u"id"_s, id}});
    api::Result<SaleModel> answer = co_await std::move(loading);
    if (!self || serial != m_serial)
        co_return;
    if (answer) {
        m_loaded = true;
        failure = std::nullopt;
        sale = std::move(*answer);
    } else {
        failure = answer.error();
        api::failureToast(answer.error());
    }
    isLoading = false;
}

void SaleDetailController::refresh()
{
    QCoro::connect(getData(sale().id.value_or(QString())), this, [] {});
}

grid::RecordColumns<SaleDetailController::Line> SaleDetailController::tableColumns()
{
    using namespace grid::look;
    using L = Line;
    grid::RecordColumns<L> c;
    c.serial(10);
    c.add(u"SKU"_s, u"sku"_s, 15, &skuText);
    c.add(u"Item"_s, u"item"_s, 40, &itemText);
    c.add(u"Qty"_s, u"qty"_s, 10, &L::quantity, money);
    c.add(u"MRP"_s, u"mrp"_s, 20, &L::unitMrp, isMrpDisabled() ? money | hidden : money);
    c.add(u"Price"_s, u"price"_s, 20, &L::unitPrice, money);
    c.add(u"Discount"_s, u"discount"_s, 20, &L::lineDiscountAmount, money);
    c.add(u"Tax"_s, u"tax"_s, 20, &L::itemTax, money);
    c.add(u"Subtotal"_s, u"subTotal"_s, 20, &subTotal, money);
    return c;
}

QString SaleDetailController::skuText(const Line &line)
{
    const QString sku = line.product ? line.product->sku.value_or(QString()) : QString();
    const QString subSku =
        line.variationId ? line.variationId->subSku.value_or(QString()) : QString();
    return sku + u" ("_s + subSku + u')';
}

QString SaleDetailController::itemText(const Line &line)
{
    QString text = (line.product ? line.product->name.value_or(QString()) : QString()) + u' ';
    const std::optional<ProductVariationModel> &batch = line.variationId;
    text += variationPart(batch ? batch->variation1 : std::nullopt, true);
    text += variationPart(batch ? batch->variation2 : std::nullopt, false);
    text += variationPart(batch ? batch->variation3 : std::nullopt, false);
    if (batch && batch->expiresOn && batch->expiresOn->isValid())
        text += u"\nExpires on: "_s + formatting::date(batch->expiresOn->dateTime(), u"dd-MM-yyyy");
    if (line.staff) {
        const UserListSource *users = provided::find<UserListSource>();
        text +=
            u", Staff: "_s + (users ? users->userName(*line.staff).value_or(QString()) : QString());
    }
    if (!line.sellLineNote.isEmpty())
        text += u", "_s + line.sellLineNote;
    return text + u"  "_s;
}

double SaleDetailController::subTotal(const Line &line)
{
    return line.quantity * line.unitPriceIncTax;
}

double SaleDetailController::paidAmount() const
{
    const QList<TransactionModel> lines = sale().paymentLines.value_or(QList<TransactionModel>());
    return std::accumulate(
        lines.cbegin(), lines.cend(), 0.0,
        [](double sum, const TransactionModel &t) { return sum + t.amount.value_or(0); });
}

double SaleDetailController::totalQuantity() const
{
    const QList<Line> lines = sale().itemLines.value_or(QList<Line>());
    return std::accumulate(lines.cbegin(), lines.cend(), 0.0,
                           [](double sum, const Line &l) { return sum + l.quantity; });
}

QString SaleDetailController::exportTitle() const
{
    return (isReturn() ? u"Sale Return #"_s : u"Sale #"_s) + sale().invoiceNo.value_or(QString());
}

QCoro::Task<> SaleDetailController::deleteSaleHandler()
{
    if (m_deleting)
        co_return;
    QPointer self(this);
    m_deleting = true;
    const QString id = sale().id.value_or(QString());
    // The right is asked with the call, after the question (the user is told then, and the
    // question stays for No).
    const auto remove = [id]() -> QCoro::Task<api::Result<bool>> {
        const SessionState *session = SessionState::instance();
        if (!session || !session->handlePermissionCheck({u"Delete Sales"_s})) {
            snackbarV2(AlertType::error, guarded::notAuthorized());
            co_return false;
        }
        co_return co_await PosServices::deleteSale(id);
    };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = removeQuestion, .questionStays = true}, remove);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    m_deleting = false;
    if (!removed)
        co_return;
    EventHub::publish(SaleDeletedEvent{id});
    if (PageStack::current() == routes::saleDetail)
        PageStack::back();
}

QCoro::Task<> SaleDetailController::deleteSaleReturnHandler()
{
    if (m_deleting)
        co_return;
    QPointer self(this);
    m_deleting = true;
    const QString id = sale().id.value_or(QString());
    const auto remove = [id] { return PosServices::deleteSaleReturn(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.permission = u"Delete Sales Return"_s, .mpin = true, .confirm = removeQuestion}, remove,
        u"Success"_s, api::FailureToast::followedBy(u"Failed"_s));
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    m_deleting = false;
    if (!removed)
        co_return;
    EventHub::publish(SaleDeletedEvent{id});
    if (PageStack::current() == routes::saleDetail)
        PageStack::back();
}

void SaleDetailController::addPaymentHandler(QWidget *context)
{
    const SaleModel &shown = sale();
    if (!shown.customer)
        return;
    VoucherEntry *entry = provided::find<VoucherEntry>();
    if (!entry) {
        snackbarV2(AlertType::info, u"Adding a payment is not available yet"_s);
        return;
    }
    QPointer self(this);
    entry->addVoucherHandler(
        u"receipt"_s, *shown.customer,
        [self] {
            if (self)
                self->refresh();
        },
        {.onlyReceipt = true, .voucherId = shown.id.value_or(QString())}, context);
}
