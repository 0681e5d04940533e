#pragma once

void registerProjectGroupsScreens();
