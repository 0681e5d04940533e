#pragma once

void registerProjectDetailScreens();
