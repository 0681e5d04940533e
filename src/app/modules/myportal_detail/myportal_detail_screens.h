#pragma once

void registerMyportalDetailScreens();
