#pragma once

void registerLandedCostVoucherDetailScreens();
