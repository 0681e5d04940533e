#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"

#include "app/core/busy_guard.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

// Rows made on the UI thread up to this many lines; a larger order's are made on a worker.
constexpr qsizetype rowsOffThreadFrom = 200;

} // namespace

StockTransferOrderDetailsController::StockTransferOrderDetailsController()
    : order([this] { return STOServices::getVoucherData(m_id); })
    , decimalPoints(detail_blocks::businessDecimals())
{
    order.failure = api::FailureToast::followedBy(STOServices::fetchFailed.toString());
    connect(&order, &RxBase::changed, this, [this] { startTask(makeRows()); });
    connect(&showVariations, &RxBase::changed, this, [this] { startTask(makeRows()); });
    const std::optional<route_args::StockTransferOrderDetails> arguments =
        PageStack::arguments(routes::stockTransferOrderDetails);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, idRequired.toString());
        return;
    }
    m_id = arguments->id.trimmed();
    order.reload();
}

void StockTransferOrderDetailsController::setShowVariations(bool shown)
{
    showVariations = shown;
}

QCoro::Task<> StockTransferOrderDetailsController::makeRows()
{
    const quint64 serial = ++m_rowsSerial;
    const bool withVariations = showVariations();
    m_offThread = order().itemLines.size() >= rowsOffThreadFrom;
    if (!m_offThread) {
        rows = rowsOf(order(), withVariations);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(makingRows);
    // The page shows no rows of the order before until this one's are made.
    rows.clear();
    const auto make = [withVariations](StockTransferOrder o) { return rowsOf(o, withVariations); };
    QList<StoDetailRow> made = co_await BackgroundProcessHandler::run(make, order());
    if (!self)
        co_return;
    // Rows asked for meanwhile on a worker hold the busy flag now.
    if (serial != m_rowsSerial) {
        if (m_offThread)
            busy.keep();
        co_return;
    }
    rows = std::move(made);
    Q_EMIT rowsMade();
}

QList<StoDetailRow> StockTransferOrderDetailsController::rowsOf(const StockTransferOrder &order,
                                                                bool withVariations)
{
    QList<StoDetailRow> out;
    out.reserve(order.itemLines.size());
    for (qsizetype i = 0; i < order.itemLines.size(); ++i) {
        const stock_transfer_order::ItemLine &line = order.itemLines[i];
        const std::optional<ProductModel> &product = line.product;
        const std::optional<ProductVariationModel> &first =
            line.variationLines.isEmpty() ? std::nullopt : line.variationLines.first().id;
        const StoDetailRow row =
            detail_blocks::lineRow(i, product ? product->id.value_or(QString()) : QString(),
                                   product, line.qty, line.unitPriceExcTax, line.unitPriceIncTax,
                                   line.unitMrp, first ? first->salePriceInc : std::nullopt);
        out.append(row);
        const bool ownsVariations =
            product && product->variationLines && !product->variationLines->isEmpty();
        if (!withVariations || !ownsVariations)
            continue;
        for (qsizetype j = 0; j < line.variationLines.size(); ++j) {
            const stock_transfer_order::VariationLine &variationLine = line.variationLines[j];
            out.append(detail_blocks::batchRow(row, j,
                                               variationLine.id.value_or(ProductVariationModel()),
                                               variationLine.quantity));
        }
    }
    return out;
}

QString StockTransferOrderDetailsController::exportTitle() const
{
    return u"STO #"_s + order().voucherNo.value_or(QString());
}
