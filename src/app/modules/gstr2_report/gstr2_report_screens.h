#pragma once

void registerGstr2ReportScreens();
