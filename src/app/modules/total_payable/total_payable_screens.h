#pragma once

void registerTotalPayableScreens();
