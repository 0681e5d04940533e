#pragma once

// "/add-quotation": its screen, with the controller its route registers.
void registerAddQuotationScreens();
