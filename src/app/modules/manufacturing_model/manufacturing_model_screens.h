#pragma once

void registerManufacturingModelScreens();
