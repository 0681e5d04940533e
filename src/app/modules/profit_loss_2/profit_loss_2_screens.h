#pragma once

void registerProfitLoss2Screens();
