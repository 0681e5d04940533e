#pragma once

void registerTaskDetailsScreens();
