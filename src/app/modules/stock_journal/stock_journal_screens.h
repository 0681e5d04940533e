#pragma once

void registerStockJournalScreens();
