#pragma once
// The project's own headers that most of the GUI libraries' units read (the container, the reply
// client and the codec under it, a sale's and the session's records, the screen base), parsed
// once in the test build's GUI header instead of in each unit. Clang only: it reads a
// precompiled header's declarations as a unit uses them, where GCC maps all of it into every
// unit. So the release build still fails on a library file that forgets one of these includes.
// An edit to one of them rebuilds the GUI libraries' units, most of which read it anyway.
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/models/sale_model.h"
#include "app/session/session_state.h"
#include "app/widgets/screen_base.h"
