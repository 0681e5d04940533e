#pragma once

// Provides the masters' session controller, its start-up step, "/variations" and the page that
// adds or edits a master.
void registerVariationsScreens();
