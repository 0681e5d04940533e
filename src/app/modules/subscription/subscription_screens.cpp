#include "app/modules/subscription/subscription_screens.h"

#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/views/subscription_view.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/modules/subscription/widgets/switch_dialogs.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/confirmation_helper.h"

using namespace Qt::StringLiterals;

namespace {

void connectViews(SubscriptionController *controller)
{
    // Up to the request's deadline may pass before a switch dialog can open: the window says
    // that work is under way meanwhile.
    if (QWidget *host = dialogHost())
        BusyOverlay::follow(host, controller->isOpeningDialog);
    QObject::connect(controller, &SubscriptionController::businessDialogRequested, controller,
                     [controller] { showBusinessSwitchDialog(*controller); });
    QObject::connect(controller, &SubscriptionController::financialYearDialogRequested, controller,
                     [controller] { showFinancialYearSwitchDialog(*controller); });
    QObject::connect(controller, &SubscriptionController::confirmationRequested, controller,
                     [](const QString &title, const std::function<void()> &onYes) {
                         // "Yes" closes the question and then runs the action; "No" only closes it.
                         ConfirmationHelper::confirmationPopup(
                             title, ConfirmationHelper::yesThen(onYes),
                             ConfirmationHelper::closeWithNo(), dialogHost());
                     });
}

constexpr ControllerKind subscriptionKind =
    ControllerKind::withViews<SubscriptionController, &connectViews>();

} // namespace

// The switch dialogs hold the business's and the year's lists: the session's end takes them
// with it, so the next login never offers the previous one's.
SubscriptionController *subscriptionController(bool session)
{
    return static_cast<SubscriptionController *>(
        subscriptionKind.put({.tag = {}, .permanent = false, .session = session}));
}

void registerSubscriptionScreens()
{
    AppPages::provideScreen(routes::subscription, [] { return new SubscriptionView; },
                            {subscriptionKind});
    provided::provide<BusinessSwitching>(
        []() -> BusinessSwitching * { return subscriptionController(); });
}
