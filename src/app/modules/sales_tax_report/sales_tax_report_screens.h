#pragma once

void registerSalesTaxReportScreens();
