#pragma once

void registerRepairComplaintsScreens();
