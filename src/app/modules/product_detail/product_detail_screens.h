#pragma once

// "/product-detail" with the controller its route registers.
void registerProductDetailScreens();
