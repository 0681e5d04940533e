#pragma once

void registerGstr1ReportScreens();
