#pragma once

#include "app/routes/controller_kind.h"
#include "app/routes/page_stack.h"

#include <type_traits>

// A screen whose controller is made anew on every visit: the controller is made when its route
// is shown, so it starts there with that route's arguments (none when the page was pushed
// without them).
namespace controller_start {

template<typename T, const auto &route, auto connectViews>
void visit(T *controller)
{
    if constexpr (!std::is_null_pointer_v<decltype(connectViews)>)
        connectViews(controller);
    controller->onInit(PageStack::arguments(route));
}

// The kind of such a controller of `route`'s screen: `connectViews` (the module's, where the
// controller asks its views for something) runs first, then the controller's `onInit` with the
// route's arguments.
template<typename T, const auto &route, auto connectViews = nullptr>
constexpr ControllerKind startedAt(void (*reload)(QObject *) = nullptr)
{
    return ControllerKind::withViews<T, &visit<T, route, connectViews>>(reload);
}

} // namespace controller_start
