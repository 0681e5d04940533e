#pragma once

void registerAddJournalScreens();
