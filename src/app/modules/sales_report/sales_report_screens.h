#pragma once

void registerSalesReportScreens();
