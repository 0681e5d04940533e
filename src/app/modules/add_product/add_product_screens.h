#pragma once

// Provides "/add-product" (and the empty "/edit-product") with the controller its opening makes.
void registerAddProductScreens();
