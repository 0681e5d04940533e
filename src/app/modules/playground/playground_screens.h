#pragma once

// The playground dialog, its controller and the placeholder page "/playground".
void registerPlaygroundScreens();
