#pragma once

void registerAddJobSheetScreens();
