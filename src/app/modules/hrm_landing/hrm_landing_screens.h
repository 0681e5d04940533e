#pragma once

void registerHrmLandingScreens();
