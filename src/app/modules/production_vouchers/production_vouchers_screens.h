#pragma once

void registerProductionVouchersScreens();
