#include "app/modules/add_zoz_settlement/add_zoz_settlement_screens.h"

#include "app/modules/add_zoz_settlement/controllers/add_zoz_settlement_controller.h"
#include "app/modules/add_zoz_settlement/views/add_zoz_settlement_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/picker/picker_dialog.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The party first, then its settlement.
QCoro::Task<> pickPartyAndSettle()
{
    const std::optional<AccountModel> party = co_await pickInDialog<AccountModel>(
        QApplication::activeWindow(), u"Select Account"_s, new CustomerDropDownSearch());
    if (party && party->id && !party->id->isEmpty())
        PageStack::push(routes::addZozSettlement, route_args::AddZozSettlement{*party});
}

} // namespace

void registerAddZozSettlementScreens()
{
    AppPages::provideScreen(
        routes::addZozSettlement,
        {.large = [](QWidget *parent) { return new AddZozSettlementLargescreenView(parent); },
         .small = [](QWidget *parent) { return addZozSettlementSmallscreenView(parent); }},
        {controller_start::startedAt<AddZozSettlementController, routes::addZozSettlement>()});
    // Until the accounts list stands, its page leads to a settlement for a party picked first.
    PlaceholderPage::offer(u"/accounts", u"ZOZ Settlement"_s,
                           [] { startTask(pickPartyAndSettle()); });
}
