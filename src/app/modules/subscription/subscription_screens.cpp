#include "app/modules/subscription/subscription_screens.h"

#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/views/subscription_view.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/modules/subscription/widgets/switch_dialogs.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

using namespace Qt::StringLiterals;

void registerSubscriptionScreens()
{
    SubscriptionController::Ui ui;
    ui.showBusinessDialog = [](SubscriptionController &c) { showBusinessSwitchDialog(c); };
    ui.showFinancialYearDialog = [](SubscriptionController &c) {
        showFinancialYearSwitchDialog(c);
    };
    ui.confirm = [](const QString &title, std::function<void()> onYes) {
        auto *popup = new ConfirmationPopup(title, std::move(onYes), dialogHost());
        popup->open();
    };
    SubscriptionController::setUi(std::move(ui));
    ControllerRegistry::provide(
        ControllerKind::of<SubscriptionController>(u"SubscriptionController"));
    AppPages::provideScreen(u"/subscription", [] { return new SubscriptionView; });
}
