#pragma once

void registerMyportalAttendancesScreens();
