#pragma once

#include "app/modules/settings/views/settings_section_page.h"

// "POS": the business's and the user's POS switches, the user's default accounts and tax
// treatment ("Save", "Reset"), and this device's POS layout and product drop-down.
class PosSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit PosSettingsView(QWidget *parent = nullptr);
};
