#pragma once

void registerProjectStagesScreens();
