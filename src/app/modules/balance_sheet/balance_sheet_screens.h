#pragma once

void registerBalanceSheetScreens();
