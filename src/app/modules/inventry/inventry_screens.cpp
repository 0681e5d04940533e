#include "app/modules/inventry/inventry_screens.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_constants.h"
#include "app/modules/inventry/views/category_view.h"
#include "app/modules/inventry/views/inventry_panels.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/file_picker.h"

using namespace Qt::StringLiterals;

namespace {

// The panels and the file picker the controller asks for, on every instance a login makes.
void connectInventoryViews(InventryController *c)
{
    QObject::connect(c, &InventryController::batchUpdateRequested, c,
                     [c] { inventry::showBatchUpdatePanel(*c); });
    QObject::connect(c, &InventryController::categoryChooserRequested, c,
                     [c] { inventry::showCategoryChooser(*c); });
    c->pickImportFile = [] { return pickFile(u"Category spreadsheets"_s, {u"csv"_s, u"xlsx"_s}); };
}

// What the menu's "/inventry" starts before the list shows.
void reloadProducts(QObject *controller)
{
    static_cast<InventryController *>(controller)->getProducts();
}

} // namespace

void registerInventryScreens()
{
    const ControllerKind kind =
        ControllerKind::withViews<InventryController, &connectInventoryViews>(&reloadProducts);
    SessionControllers::provide({.kind = kind});
    provided::provideBy<ProductSearchSource, InventryController>();
    provided::provideBy<CategoryListSource, InventryController>();
    provided::provideBy<ProductLookupSource, InventryController>();
    StartupHelper::provideLoader(inventry::categoriesTitle.toString(), [] {
        InventryController *inventory = Container::find<InventryController>();
        if (inventory)
            inventory->getCategorys();
        return inventory != nullptr;
    });

    AppPages::provideScreen(routes::inventry, [] { return new InventryView; }, {kind});
    PageStack::provide(u"CategoryView", [] { return new CategoryView; });
}
