#pragma once

#include "app/core/container.h"

#include <functional>
#include <type_traits>

// What a feature offers the layers below it (and other areas), found by the interface's type:
// the shared pickers read the inventory's categories through CategoryListSource, the account menu
// opens the business switch through BusinessSwitching. The feature that owns the implementation
// provides it when it registers; a layer that asks names only the interface, so it never includes
// a feature, and an interface nobody provides gives null (the caller offers nothing, or says the
// feature is not available).
namespace provided {

template<typename I>
struct Slot
{
    static inline std::function<I *()> source;
};

// Installs where I comes from; providing again replaces it (an empty source withdraws it).
template<typename I>
void provide(std::function<I *()> source)
{
    Slot<I>::source = std::move(source);
}

// The common case: the registered controller C serves I (null while none is registered).
template<typename I, typename C>
void provideBy()
{
    static_assert(std::is_base_of_v<I, C>, "the controller must implement the interface");
    provide<I>([]() -> I * { return Container::find<C>(); });
}

template<typename I>
I *find()
{
    const std::function<I *()> &source = Slot<I>::source;
    return source ? source() : nullptr;
}

} // namespace provided
