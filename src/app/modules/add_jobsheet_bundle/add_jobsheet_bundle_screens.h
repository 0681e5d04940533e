#pragma once

void registerAddJobsheetBundleScreens();
