#pragma once

// "/scan-product" with the controller its route registers.
void registerScanProductScreens();
