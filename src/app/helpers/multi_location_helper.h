#pragma once

#include "app/core/rx.h"
#include "app/data/models/location_model.h"
#include "app/data/models/multi_select_item.h"

#include <QList>

#include <functional>
#include <optional>

class QDialog;

// Lets the user tick the locations of a filter (key the location's name, value its id). The
// ticks are a draft that "Submit" hands to `filter`; "Cancel" leaves it as it was. `locations`
// defaults to the locations of the session's business. Returns the open dialog, which deletes
// itself once closed, after `onClosed` has run.
QDialog *showMultiLocationFilter(RxList<MultiSelectItem> &filter, std::function<void()> onClosed,
                                 std::optional<QList<LocationModel>> locations = std::nullopt);
