#pragma once

// The resource loader has no widgets and lives in the core; this name stays for the screens
// that include it from here.
#include "app/core/app_assets.h"
