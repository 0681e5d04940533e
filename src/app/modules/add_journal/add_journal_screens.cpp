#include "app/modules/add_journal/add_journal_screens.h"

#include "app/core/container.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerAddJournalScreens()
{
    AppPages::provideScreen(
        routes::addJournal,
        [] { return new VoucherEntryView(Container::find<AddJournalController>()); },
        {controller_start::startedAt<AddJournalController, routes::addJournal>()});
    // Until the journal list stands, its menu entry leads to a new voucher.
    PlaceholderPage::offer(u"/journal", u"Add New Journal"_s,
                           [] { PageStack::push(routes::addJournal.name); });
}
