#pragma once

#include "app/widgets/screen_base.h"

class CustomDropDownList;
class MyportalSettingsController;
class QVBoxLayout;
class StaffIdCard;

// The portal's settings on a small window: the employee's identity card over "General
// Settings" with the theme choice.
class MyportalSettingsSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit MyportalSettingsSmallscreenView(QWidget *parent = nullptr);

    StaffIdCard *idCard() const { return m_card; }
    CustomDropDownList *themeChoice() const { return m_theme; }

private:
    void showCard();

    MyportalSettingsController *m_c;
    QVBoxLayout *m_cardHost;
    StaffIdCard *m_card = nullptr;
    CustomDropDownList *m_theme;
};
