#pragma once

void registerProfitLossScreens();
