#pragma once

void registerAddLandedCostVoucherScreens();
