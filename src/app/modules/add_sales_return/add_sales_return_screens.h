#pragma once

void registerAddSalesReturnScreens();
