#pragma once

void registerActivityLogScreens();
