#pragma once

// The price groups the session keeps while they are on, and "/price-groups".
void registerPriceGroupsScreens();
