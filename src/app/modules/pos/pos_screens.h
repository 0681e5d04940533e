#pragma once

void registerPosScreens();
