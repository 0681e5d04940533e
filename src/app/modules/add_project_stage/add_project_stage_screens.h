#pragma once

void registerAddProjectStageScreens();
