#pragma once

#include <QString>

// The application's own pictures, sound and typeface live in one resource file, reachable as
// ":/assets/..." (so "assets/svg/brand_logo.svg" opens as ":/assets/svg/brand_logo.svg").
// A static library's resources are linked in only when something refers to them, so every user
// calls initAppAssets() before opening one; calls after the first cost nothing.
void initAppAssets();

// Registers the bundled Rubik faces (400, 500, 600, 700) and returns the family name, or an
// empty string when none of them could be loaded.
QString loadAppFonts();

// Registers the bundled Nunito Sans faces (400 and 500, Latin), the data grids' typeface, and
// returns the family name, or an empty string when neither could be loaded.
QString loadGridFonts();
