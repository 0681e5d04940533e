#pragma once

void registerPurchaseReportScreens();
