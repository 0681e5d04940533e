#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

#include <utility>

// A kit button made from a function that fills in its options, for screens that build many
// buttons inline: kitButton([&](IconButtonV2::Options &o) { o.title = ...; o.onTap = ...; }).
template<typename F>
IconButtonV2 *kitButton(F set)
{
    IconButtonV2::Options o;
    set(o);
    return new IconButtonV2(std::move(o));
}
