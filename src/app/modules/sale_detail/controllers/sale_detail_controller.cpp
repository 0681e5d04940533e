#include "app/modules/sale_detail/controllers/sale_detail_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/detail_blocks.h"
#include "app/helpers/guarded_action.h"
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

QString ogSaleIdOf(const SaleModel &saleReturn)
{
    return saleReturn.ogSaleId ? saleReturn.ogSaleId->id.value_or(QString()) : QString();
}

} // namespace

SaleDetailController::SaleDetailController()
    : sale(emptySale(),
           [this] {
               return PosServices::getSaleData({{u"id"_s, m_id}});
           })
    , decimalPoints(detail_blocks::businessDecimals())
{
    const std::optional<route_args::SaleDetail> arguments =
        PageStack::arguments(routes::saleDetail);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Id is required"_s);
        return;
    }
    m_id = arguments->id.trimmed();
    // An edit of the sale, or a return of it, saved elsewhere changes what the page shows.
    sale.reloadOn<SaleSavedEvent>(
        [this](const SaleSavedEvent &e) { return e.edited && e.sale.id == sale().id; });
    sale.reloadOn<SaleReturnSavedEvent>([this](const SaleReturnSavedEvent &e) {
        const QString shown = sale().id.value_or(QString());
        return !shown.isEmpty() && (e.saleReturn.id == shown || ogSaleIdOf(e.saleReturn) == shown);
    });
    sale.reload();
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
    const auto &batch = line.variationId;
    text += variationPart(batch ? batch->variation1 : std::nullopt, true);
    text += variationPart(batch ? batch->variation2 : std::nullopt, false);
    text += variationPart(batch ? batch->variation3 : std::nullopt, false);
    if (batch && batch->expiresOn && batch->expiresOn->isValid())
        text += u"\nExpires on: "_s + formatting::date(batch->expiresOn->dateTime(), u"dd-MM-yyyy");
    if (line.staff)
        text += u", Staff: "_s + detail_blocks::userName(line.staff);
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
    return detail_blocks::paidAmount(sale().paymentLines);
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
    QPointer self(this);
    const QString id = sale().id.value_or(QString());
    // The right is asked with the call, after the question (the user is told then, and the
    // question stays for No).
    const auto remove = [id]() -> QCoro::Task<api::Result<bool>> {
        if (!SessionState::granted({u"Delete Sales"_s})) {
            snackbarV2(AlertType::error, guarded::notAuthorized());
            co_return false;
        }
        co_return co_await PosServices::deleteSale(id);
    };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = removeQuestion, .questionStays = true}, remove);
    const std::optional<bool> removed = co_await std::move(removing);
    if (self)
        finishDelete(removed, id);
}

QCoro::Task<> SaleDetailController::deleteSaleReturnHandler()
{
    QPointer self(this);
    const QString id = sale().id.value_or(QString());
    const auto remove = [id] { return PosServices::deleteSaleReturn(id); };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.permission = u"Delete Sales Return"_s, .mpin = true, .confirm = removeQuestion}, remove,
        u"Success"_s, api::FailureToast::followedBy(u"Failed"_s));
    const std::optional<bool> removed = co_await std::move(removing);
    if (self)
        finishDelete(removed, id);
}

void SaleDetailController::finishDelete(std::optional<bool> removed, const QString &id)
{
    if (!removed)
        return;
    EventHub::publish(SaleDeletedEvent{id});
    if (PageStack::current() == routes::saleDetail)
        PageStack::back();
}

void SaleDetailController::addPaymentHandler(QWidget *context)
{
    const SaleModel &shown = sale();
    if (shown.customer)
        detail_blocks::addVoucher(sale, u"receipt"_s, *shown.customer,
                                  {.onlyReceipt = true, .voucherId = shown.id.value_or(QString())},
                                  context);
}
