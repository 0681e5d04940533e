#pragma once

void registerTaskDetailScreens();
