#pragma once

void registerBomScreens();
