#pragma once

// Provides "/print-labels" with its controller.
void registerPrintLabelsScreens();
