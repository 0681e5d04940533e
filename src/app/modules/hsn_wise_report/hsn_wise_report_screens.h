#pragma once

void registerHsnWiseReportScreens();
