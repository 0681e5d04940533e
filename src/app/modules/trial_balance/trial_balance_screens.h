#pragma once

void registerTrialBalanceScreens();
