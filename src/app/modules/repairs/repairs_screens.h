#pragma once

void registerRepairsScreens();
