#pragma once

void registerSpareRequestManageScreens();
