#pragma once

#include "app/modules/settings/views/settings_section_page.h"

// "Voucher": the ways to the template gallery (version-1 and version-2 designs) and, for users
// who may change settings, to the voucher series; and this device's built-in invoice design.
class DocumentsSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit DocumentsSettingsView(QWidget *parent = nullptr);
};
