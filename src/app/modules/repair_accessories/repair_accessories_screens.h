#pragma once

void registerRepairAccessoriesScreens();
