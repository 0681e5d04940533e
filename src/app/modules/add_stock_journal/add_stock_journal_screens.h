#pragma once

void registerAddStockJournalScreens();
