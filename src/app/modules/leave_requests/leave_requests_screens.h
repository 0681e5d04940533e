#pragma once

void registerLeaveRequestsScreens();
