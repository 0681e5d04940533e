#pragma once

#include "app/modules/settings/views/settings_section_page.h"

#include <QPointer>

// "Company": the business's own record on the server (name, e-mail, contact numbers, website,
// tax number) and its logo. The inputs are filled from the session each time the section is
// chosen; "Save" sends them with the logo shown.
class BusinessSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit BusinessSettingsView(QWidget *parent = nullptr);
};

// The logo shown: the file at the controller's businessLogoPath, or the built-in logo of the
// mode while there is none, fitted into a 100 × 100 box inside a dotted border.
class BusinessLogoBox : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessLogoBox(SettingsController *controller, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {100, 100}; }
    // The picture drawn now.
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void reload();

    QPointer<SettingsController> m_controller;
    QPixmap m_picture;
};
