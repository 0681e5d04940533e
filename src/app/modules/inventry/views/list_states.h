#pragma once

#include "app/data/api/paged_list.h"

#include <functional>

class ScreenBase;

// A card list's page follows its list's load on the screen's own states: loading while the
// first load runs, the failure with Retry while nothing is shown, empty for a page of none, the
// cards otherwise. Retry and the screen's refresh run `reload`.
void followListStates(ScreenBase *screen, api::ListBase *list, std::function<bool()> isEmpty,
                      std::function<void()> reload);
