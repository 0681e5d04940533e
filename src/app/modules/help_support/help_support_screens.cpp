#include "app/modules/help_support/help_support_screens.h"

#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/views/help_support_view.h"
#include "app/modules/help_support/views/ticket_pages.h"
#include "app/modules/help_support/widgets/ticket_parts.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerHelpSupportScreens()
{
    // Sample pages: no right guards them.
    AppPages::provideScreen(routes::helpSupport, [] { return new HelpSupportView; },
                            {ControllerKind::of<HelpSupportController>()});
    PageStack::provide(QString::fromLatin1(support::ticketDetailsPage),
                       [] { return new TicketDetailsView; });
    PageStack::provide(QString::fromLatin1(support::ticketChatPage),
                       [] { return new TicketChatSmallScreenView; });
    PageStack::provide(QString::fromLatin1(support::ticketActivityPage),
                       [] { return new TicketActivitySmallScreenView; });
}
