#pragma once

void registerProjectStageGroupsScreens();
