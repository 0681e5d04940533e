#pragma once

void registerAddNewProjectGroupScreens();
