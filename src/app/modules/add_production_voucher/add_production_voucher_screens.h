#pragma once

void registerAddProductionVoucherScreens();
