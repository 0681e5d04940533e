#pragma once

void registerHrmTeamsScreens();
