#pragma once

// Stand-ins for records whose owning features are not built yet. The session controller holds
// fields of these types under their final names; each feature replaces its stand-in with the
// real record (and removes it from here) when it lands. Until then a stand-in keeps what it
// was given as the raw JSON object, so nothing is lost on the way through.

#include "app/data/json/codec.h"
#include "app/data/models/day_register_model.h"

#include <QString>

#include <optional>
