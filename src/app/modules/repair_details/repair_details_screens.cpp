#include "app/modules/repair_details/repair_details_screens.h"

// The page itself comes with its views; until then "/repair-details" keeps its placeholder and
// the offers the job-sheet actions put there.
void registerRepairDetailsScreens() {}
