#pragma once

// Offers the split of an amount over projects to the documents of every area.
void registerProjectWiseEntryScreens();
