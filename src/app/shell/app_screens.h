#pragma once

#include <QStringList>

// Gives the route table the screens and controllers of every module under src/app/modules.
// Start-up calls it once, before the first route opens. Its body is generated from the module
// folders (src/app/CMakeLists.txt): the stand-ins of modules/pending first, then every feature.
void installScreens();

// The modules installScreens() registers, by folder, in the order it calls them.
QStringList installedScreenModules();
