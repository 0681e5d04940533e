#pragma once

void registerStockReportScreens();
