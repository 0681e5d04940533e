#pragma once

// "/draft-sales": its screen, with the controller its route registers.
void registerDraftSalesScreens();
