#pragma once

void registerLandedCostVouchersScreens();
