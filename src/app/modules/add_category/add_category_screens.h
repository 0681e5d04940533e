#pragma once

// Provides "/add-category" with the controller its opening makes.
void registerAddCategoryScreens();
