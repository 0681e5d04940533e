#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"

#include "app/helpers/settings_getters.h"
#include "app/helpers/variation_text.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

// Rows made on the UI thread up to this many lines; a larger order's are made on a worker.
constexpr qsizetype rowsOffThreadFrom = 200;

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

} // namespace

StockTransferOrderDetailsController::StockTransferOrderDetailsController()
    : decimalPoints(businessDecimals())
{
    const std::optional<route_args::StockTransferOrderDetails> arguments =
        PageStack::arguments(routes::stockTransferOrderDetails);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, idRequired.toString());
        return;
    }
    order.update([&](StockTransferOrder &o) { o.id = arguments->id.trimmed(); });
    QCoro::connect(getData(), this, [] {});
}

QCoro::Task<> StockTransferOrderDetailsController::getData()
{
    const QString id = order().id.value_or(QString());
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const quint64 serial = ++m_serial;
    isLoading = true;
    QCoro::Task<api::Result<StockTransferOrder>> loading = STOServices::getVoucherData(id);
    api::Result<StockTransferOrder> answer = co_await std::move(loading);
    if (!self || serial != m_serial)
        co_return;
    StockTransferOrder shown = answer ? std::move(*answer) : order();
    if (answer)
        m_loaded = true;
    const bool withVariations = showVariations();
    if (shown.itemLines.size() >= rowsOffThreadFrom) {
        const auto make = [withVariations](StockTransferOrder o) {
            return rowsOf(o, withVariations);
        };
        QList<StoDetailRow> made = co_await BackgroundProcessHandler::run(make, shown);
        if (!self || serial != m_serial)
            co_return;
        rows = std::move(made);
    } else {
        rows = rowsOf(shown, withVariations);
    }
    ++m_rowsSerial;
    order = std::move(shown);
    isLoading = false;
}

QCoro::Task<> StockTransferOrderDetailsController::setShowVariations(bool shown)
{
    if (shown == showVariations())
        co_return;
    QPointer self(this);
    showVariations = shown;
    const quint64 serial = ++m_rowsSerial;
    if (order().itemLines.size() >= rowsOffThreadFrom) {
        isLoading = true;
        const auto make = [shown](StockTransferOrder o) { return rowsOf(o, shown); };
        QList<StoDetailRow> made = co_await BackgroundProcessHandler::run(make, order());
        if (!self || serial != m_rowsSerial)
            co_return;
        rows = std::move(made);
        isLoading = false;
    } else {
        rows = rowsOf(order(), shown);
    }
    // The page draws its grid again from the new rows.
    order.refresh();
}

QString StockTransferOrderDetailsController::variationText(const ProductVariationModel &variation)
{
    return variationRowText(variation);
}

QList<StoDetailRow> StockTransferOrderDetailsController::rowsOf(const StockTransferOrder &order,
                                                                bool withVariations)
{
    QList<StoDetailRow> out;
    out.reserve(order.itemLines.size());
    for (qsizetype i = 0; i < order.itemLines.size(); ++i) {
        const stock_transfer_order::ItemLine &line = order.itemLines[i];
        const std::optional<ProductModel> &product = line.product;
        StoDetailRow row;
        row.id = product ? product->id.value_or(QString()) : QString();
        row.sn = QString::number(i + 1);
        row.sku = product ? product->sku.value_or(QString()) : QString();
        row.item = product ? product->name.value_or(QString()) : QString();
        row.qty = line.qty;
        row.unitCostExc = line.unitPriceExcTax;
        row.unitCostInc = line.unitPriceIncTax;
        row.lineTotal = line.unitPriceIncTax.value_or(0) * line.qty.value_or(0);
        row.mrp = line.unitMrp;
        if (!line.variationLines.isEmpty() && line.variationLines.first().id)
            row.totalAmount = line.variationLines.first().id->salePriceInc;
        out.append(row);
        const bool ownsVariations =
            product && product->variationLines && !product->variationLines->isEmpty();
        if (!withVariations || !ownsVariations)
            continue;
        for (qsizetype j = 0; j < line.variationLines.size(); ++j) {
            const stock_transfer_order::VariationLine &variationLine = line.variationLines[j];
            const ProductVariationModel variation =
                variationLine.id.value_or(ProductVariationModel());
            StoDetailRow sub;
            sub.sn = row.sn + u'.' + QString::number(j + 1);
            sub.sku = variation.subSku.value_or(QString());
            sub.item = variationText(variation);
            sub.qty = variationLine.quantity;
            sub.lineTotal = 0;
            sub.mrp = variation.mrpInc.value_or(0);
            sub.totalAmount = variation.salePriceInc.value_or(0);
            out.append(sub);
        }
    }
    return out;
}

grid::RecordColumns<StoDetailRow> StockTransferOrderDetailsController::tableColumns()
{
    using namespace grid::look;
    using R = StoDetailRow;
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
    return c;
}

QString StockTransferOrderDetailsController::exportTitle() const
{
    return u"STO #"_s + order().voucherNo.value_or(QString());
}
