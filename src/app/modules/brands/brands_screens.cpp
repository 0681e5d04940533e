#include "app/modules/brands/brands_screens.h"

#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/brands/controllers/brands_controller.h"
#include "app/modules/brands/views/brands_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

namespace {

ScreenLayouts guarded(ScreenLayouts::Layout page, bool backArrow)
{
    return {.permissions = {u"Inventory Management"_s},
            .large = std::move(page),
            .backArrow = backArrow};
}

} // namespace

void registerBrandsScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<BrandsController>();
    SessionControllers::provide({.kind = kind});
    StartupHelper::provideLoader(u"Brands"_s, [] {
        BrandsController *brands = Container::find<BrandsController>();
        if (brands)
            brands->getBarndsHandler();
        return brands != nullptr;
    });
    AppPages::provideScreen(routes::brands,
                            guarded([](QWidget *parent) { return new BrandsView(parent); }, true),
                            {kind});
    AppPages::provideScreen(
        routes::addNewBrand,
        guarded([](QWidget *parent) { return new AddNewBrandView(parent); }, true),
        {ControllerKind::of<AddNewBrandController>()});
    // The side menu shows the list in its content area, without a route.
    PageStack::provide(u"BrandsView", [] {
        return screenPage(guarded([](QWidget *parent) { return new BrandsView(parent); }, false));
    });
}
