#include "app/modules/add_journal/add_journal_screens.h"

#include "app/core/container.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// Every visit's controller is made when the route is shown, so it starts with that route's
// arguments: a voucher to edit, or none for a new one.
void startJournalVisit(AddJournalController *controller)
{
    const std::optional<route_args::AddJournal> arguments =
        PageStack::arguments(routes::addJournal);
    if (arguments)
        controller->start(arguments->isEdit, arguments->voucher, arguments->onClose);
    else
        controller->start(false, std::nullopt, {});
}

} // namespace

void registerAddJournalScreens()
{
    AppPages::provideScreen(
        routes::addJournal,
        [] { return new VoucherEntryView(Container::find<AddJournalController>()); },
        {ControllerKind::withViews<AddJournalController, startJournalVisit>()});
    // Until the journal list stands, its menu entry leads to a new voucher.
    PlaceholderPage::offer(u"/journal", u"Add New Journal"_s,
                           [] { PageStack::push(routes::addJournal.name); });
}
