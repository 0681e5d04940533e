#pragma once

#include "app/modules/settings/views/settings_section_page.h"

class FormView;

// "General": the business's Arabic and playground switches, the user's MPIN lock, and the
// "Default Settings" panel (this device's theme, applied as soon as it is chosen; decimal
// points, UPI ID and country code, saved with "Save").
class GeneralSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit GeneralSettingsView(QWidget *parent = nullptr);
};

// The two forms: the cards in one column on a small window, in two on a larger one.
class GeneralSettingsSamllScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralSettingsSamllScreen(SettingsController *controller, QWidget *parent = nullptr);
};

class GeneralSettingsLargeScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralSettingsLargeScreen(SettingsController *controller, QWidget *parent = nullptr);
};
