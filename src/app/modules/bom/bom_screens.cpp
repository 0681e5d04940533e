#include "app/modules/bom/bom_screens.h"

#include "app/core/container.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom/views/bom_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerBomScreens()
{
    AppPages::provideScreen(routes::bom, [] { return bomPage(Container::find<BomController>()); },
                            {ControllerKind::of<BomController>()});
    // Until the manufacturing landing stands, its menu entry leads to the bills.
    PlaceholderPage::offer(routes::manufacturingModel, u"Bill Of Materials"_s,
                           [] { PageStack::push(routes::bom); });
}
