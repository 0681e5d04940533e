#pragma once

void registerAllSalesScreens();
