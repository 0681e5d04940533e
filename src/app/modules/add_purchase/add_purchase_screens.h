#pragma once

void registerAddPurchaseScreens();
