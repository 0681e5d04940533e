#pragma once

#include "app/modules/settings/views/settings_section_page.h"

// "Barcode": the code word whose letters stand for the digits 0 to 9 of the prices printed on
// labels, saved with "Save" (an empty input keeps the stored code).
class BarcodeSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit BarcodeSettingsView(QWidget *parent = nullptr);
};
