#pragma once

// Provides "/print-labels-v2" with its controller.
void registerPrintLabelsV2Screens();
