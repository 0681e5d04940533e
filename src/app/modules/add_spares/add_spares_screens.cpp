#include "app/modules/add_spares/add_spares_screens.h"

// The entry's dialog comes with its views; the controller is registered by its opener.
void registerAddSparesScreens() {}
