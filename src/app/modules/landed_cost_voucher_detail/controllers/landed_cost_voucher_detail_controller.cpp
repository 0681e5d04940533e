#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"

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
    : voucher([this] { return LandedCostVoucherServices::getVoucherData(m_id); })
    , decimalPoints(businessDecimals())
{
    const std::optional<route_args::LandedCostVoucherDetail> arguments =
        PageStack::arguments(routes::landedCostVoucherDetail);
    if (!arguments || arguments->id.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, idRequired.toString());
        return;
    }
    m_id = arguments->id.trimmed();
    voucher.reload();
}

void LandedCostVoucherDetailController::editHandler()
{
    if (m_id.isEmpty())
        return;
    const QPointer<LandedCostVoucherDetailController> self(this);
    const auto reload = [self] {
        if (self)
            self->voucher.reload();
    };
    PageStack::push(routes::addLandedCostVoucher, {.isEdit = true, .id = m_id, .onClose = reload});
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
