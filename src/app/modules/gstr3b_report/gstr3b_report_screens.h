#pragma once

void registerGstr3bReportScreens();
