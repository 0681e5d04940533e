#pragma once

void registerAddBomScreens();
