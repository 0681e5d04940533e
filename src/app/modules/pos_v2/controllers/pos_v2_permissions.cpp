#include "app/modules/pos_v2/controllers/pos_v2_controller.h"

#include "app/session/session_state.h"

namespace {

bool posPermitted(const QString &permission)
{
    return SessionState::granted({permission});
}

} // namespace

bool PosV2Controller::isItemSalePriceAlterationAllowed() const
{
    return posPermitted(QStringLiteral("Sales Item Price Alteration"));
}

bool PosV2Controller::isDiscountAlterationAllowed() const
{
    return posPermitted(QStringLiteral("Sales Discount Alteration"));
}

bool PosV2Controller::isDateAlterationAllowed() const
{
    return posPermitted(dateAlterationRight.toString());
}
