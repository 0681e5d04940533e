#pragma once

// Provides the brands' session controller, its start-up step, "/brands", the side menu's
// "BrandsView" and "/add-new-brand".
void registerBrandsScreens();
