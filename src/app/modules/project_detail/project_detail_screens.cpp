#include "app/modules/project_detail/project_detail_screens.h"

// "/project-detail" shows its placeholder until the page stands on the money summary here.
void registerProjectDetailScreens() {}
