#pragma once

void registerDsepReportScreens();
