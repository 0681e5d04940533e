#pragma once

void registerReportsLandingPageScreens();
