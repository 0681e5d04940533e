#pragma once

#include "app/routes/controller_kind.h"

// "/design-studio": the studio's screen with its controller, registered under the interface
// the previews find it by.
void registerDesignStudioScreens();

// The studio's controller kind: a StudioController made and found as DesignStudioController.
ControllerKind designStudioKind();
