#pragma once

void registerProductionVouchersDetailsScreens();
