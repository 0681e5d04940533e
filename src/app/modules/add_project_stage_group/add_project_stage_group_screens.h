#pragma once

void registerAddProjectStageGroupScreens();
