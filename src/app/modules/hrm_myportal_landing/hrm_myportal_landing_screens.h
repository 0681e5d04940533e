#pragma once

void registerHrmMyportalLandingScreens();
