#pragma once

void registerRemindersScreens();
