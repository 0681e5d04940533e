#pragma once

void registerProjectLandingScreens();
