#pragma once

void registerRepairDetailsScreens();
