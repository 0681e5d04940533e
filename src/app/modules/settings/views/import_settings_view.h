#pragma once

#include "app/modules/settings/views/settings_section_page.h"

// "Import": products, accounts and sales from a spreadsheet the user picks. A window narrower
// than 768 offers none of it, only the way back to a desktop.
class ImportSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit ImportSettingsView(QWidget *parent = nullptr);
};
