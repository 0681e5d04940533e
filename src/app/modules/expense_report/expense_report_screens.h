#pragma once

void registerExpenseReportScreens();
