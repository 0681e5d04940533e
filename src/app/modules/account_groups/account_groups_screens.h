#pragma once

void registerAccountGroupsScreens();
