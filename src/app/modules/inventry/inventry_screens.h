#pragma once

// The inventory: the controller a login keeps, the list of "/inventry", the category page, the
// start-up step "Categories" and the look-ups other areas use by interface.
void registerInventryScreens();
