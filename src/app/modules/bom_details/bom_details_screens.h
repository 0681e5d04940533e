#pragma once

void registerBomDetailsScreens();
