#include "app/modules/variations/variations_screens.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/variations/controllers/variations_controller.h"
#include "app/modules/variations/views/variations_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

void registerVariationsScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<VariationsController>();
    SessionControllers::provide({.kind = kind});
    provided::provideBy<VariationListSource, VariationsController>();
    StartupHelper::provideLoader(u"Variations"_s, [] {
        VariationsController *variations = Container::find<VariationsController>();
        if (variations)
            variations->getData();
        return variations != nullptr;
    });
    AppPages::provideScreen(routes::variations,
                            {.permissions = {u"Inventory Management"_s},
                             .large = [](QWidget *parent) { return new VariationsView(parent); }},
                            {ControllerKind::of<AddVariationController>(), kind});
    PageStack::provide(addVariationPage, [](const VariationModel *edited) -> QWidget * {
        return new AddVariationView(edited ? std::optional(*edited) : std::nullopt);
    });
}
