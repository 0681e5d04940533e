#pragma once

// "/product-info" with the controller its route registers.
void registerProductInfoScreens();
