#pragma once

void registerAddProjectScreens();
