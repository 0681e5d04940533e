#pragma once

void registerRepairCheckListScreens();
