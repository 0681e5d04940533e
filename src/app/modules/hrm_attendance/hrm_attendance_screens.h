#pragma once

void registerHrmAttendanceScreens();
