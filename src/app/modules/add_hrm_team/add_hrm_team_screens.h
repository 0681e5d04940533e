#pragma once

void registerAddHrmTeamScreens();
