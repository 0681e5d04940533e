#include "app/modules/subscription/subscription_screens.h"

#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/views/subscription_view.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/modules/subscription/widgets/switch_dialogs.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/widgets/confirmation_helper.h"

using namespace Qt::StringLiterals;

void registerSubscriptionScreens()
{
    SubscriptionController::Ui ui;
    ui.showBusinessDialog = [](SubscriptionController &c) { showBusinessSwitchDialog(c); };
    ui.showFinancialYearDialog = [](SubscriptionController &c) {
        showFinancialYearSwitchDialog(c);
    };
    // "Yes" closes the question and then runs the action; "No" only closes it.
    ui.confirm = [](const QString &title, std::function<void()> onYes) {
        ConfirmationHelper::confirmationPopup(title, ConfirmationHelper::yesThen(std::move(onYes)),
                                              ConfirmationHelper::closeWithNo(), dialogHost());
    };
    SubscriptionController::setUi(std::move(ui));
    ControllerRegistry::provide(
        ControllerKind::of<SubscriptionController>(u"SubscriptionController"));
    AppPages::provideScreen(u"/subscription", [] { return new SubscriptionView; });
}
