#pragma once

#include "app/core/container.h"

// The one instance of a device-wide store, registered in the container as permanent on first
// use (so a session end, which removes the feature controllers, leaves it).
template<typename T>
T *permanentStore()
{
    if (T *existing = Container::find<T>())
        return existing;
    return Container::put(new T, Container::Options{.tag = {}, .permanent = true});
}
