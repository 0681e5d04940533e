#pragma once

void registerAddPurchaseReturnScreens();
