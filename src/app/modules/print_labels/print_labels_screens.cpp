#include "app/modules/print_labels/print_labels_screens.h"

void registerPrintLabelsScreens()
{
    // The route keeps its placeholder page until the label screen is provided here.
}
