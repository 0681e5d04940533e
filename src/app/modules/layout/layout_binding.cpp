#include "app/modules/layout/layout_binding.h"

#include "app/routes/controller_registry.h"

using namespace Qt::StringLiterals;

void LayoutBinding::dependencies()
{
    for (const QString &name :
         {u"NavigationController"_s, u"MenuController"_s, u"LayoutController"_s})
        ControllerRegistry::lazyPut(name);
}
