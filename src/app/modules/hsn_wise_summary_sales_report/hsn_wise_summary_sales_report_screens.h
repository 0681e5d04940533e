#pragma once

void registerHsnWiseSummarySalesReportScreens();
