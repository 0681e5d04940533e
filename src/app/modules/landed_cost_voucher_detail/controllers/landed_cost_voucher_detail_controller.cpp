#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

template<typename L, typename F>
double sumOf(const QList<L> &lines, F figure)
{
    std::vector<double> terms;
    terms.reserve(std::size_t(lines.size()));
    for (const L &line : lines)
        terms.push_back(figure(line));
    return decimal_sum::sum(terms);
}

} // namespace

LandedCostVoucherDetailController::LandedCostVoucherDetailController()
    : decimalPoints(businessDecimals())
{
    const std::optional<route_args::LandedCostVoucherDetail> arguments =
        PageStack::arguments(routes::landedCostVoucherDetail);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, idRequired.toString());
        return;
    }
    voucher.update([&](LandedCostVoucherModel &v) { v.id = arguments->id.trimmed(); });
    startTask(getData());
}

QCoro::Task<> LandedCostVoucherDetailController::getData()
{
    const QString id = voucher().id.value_or(QString());
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const quint64 serial = ++m_serial;
    isLoading = true;
    QCoro::Task<api::Result<LandedCostVoucherModel>> loading =
        LandedCostVoucherServices::getVoucherData(id);
    api::Result<LandedCostVoucherModel> answer = co_await std::move(loading);
    // A later load, or the page gone: this answer is nobody's.
    if (!self || serial != m_serial)
        co_return;
    if (answer) {
        m_loaded = true;
        failure = std::nullopt;
        voucher = std::move(*answer);
    } else {
        failure = answer.error();
    }
    isLoading = false;
}

void LandedCostVoucherDetailController::editHandler()
{
    const QString id = voucher().id.value_or(QString());
    if (id.isEmpty())
        return;
    const QPointer<LandedCostVoucherDetailController> self(this);
    const auto reload = [self] {
        if (self)
            startTask(self->getData());
    };
    PageStack::push(routes::addLandedCostVoucher, {.isEdit = true, .id = id, .onClose = reload});
}

double LandedCostVoucherDetailController::totalPurchaseAmount() const
{
    return sumOf(voucher().voucherLines, [](const landed_cost_voucher_model::VoucherLine &l) {
        return l.amount.value_or(0);
    });
}

double LandedCostVoucherDetailController::totalItemQuantity() const
{
    return sumOf(voucher().itemLines, [](const landed_cost_voucher_model::ItemLine &l) {
        return l.quantity.value_or(0);
    });
}

double LandedCostVoucherDetailController::totalExpenseAmount() const
{
    return sumOf(voucher().sundryLines,
                 [](const TransactionModel &l) { return l.amount.value_or(0); });
}
