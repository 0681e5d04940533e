#include "app/modules/design_studio/design_studio_screens.h"

#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/views/design_studio_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// The previews below the studio know only its interface, so the route registers the studio
// under that type; the container deletes it through the interface's virtual destructor.
struct StudioOps
{
    static void lazyPut()
    {
        Container::lazyPut<DesignStudioController>([] { return new StudioController; });
    }
    static QObject *put(const Container::Options &options)
    {
        if (Container::isRegistered<DesignStudioController>())
            return Container::find<DesignStudioController>();
        Container::Options untagged = options;
        untagged.tag.clear();
        return Container::put<DesignStudioController>(new StudioController, untagged);
    }
    static QObject *find() { return Container::find<DesignStudioController>(); }
    static bool isRegistered() { return Container::isRegistered<DesignStudioController>(); }
    static bool remove(bool force)
    {
        return Container::remove<DesignStudioController>(QString(), force);
    }
};

} // namespace

ControllerKind designStudioKind()
{
    return ControllerKind{
        &typeid(DesignStudioController), &StudioOps::lazyPut, &StudioOps::put, &StudioOps::find,
        &StudioOps::isRegistered,        &StudioOps::remove,  nullptr,         false};
}

void registerDesignStudioScreens()
{
    AppPages::provideScreen(routes::designStudio, [] { return new DesignStudioView; },
                            {designStudioKind()});
}
