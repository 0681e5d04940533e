#pragma once

// "/quotation-settings": the reserved page, opened by its route name only.
void registerQuotationSettingsScreens();
