#pragma once

void registerStaffDetailsScreens();
