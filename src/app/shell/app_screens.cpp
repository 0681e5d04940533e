#include "app/shell/app_screens.h"

// Each screen library adds its include and its one call here.

void installScreens()
{
}
