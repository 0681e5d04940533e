#pragma once

#include "app/data/models/business_model.h"
#include "app/modules/settings/views/settings_section_page.h"

#include <QFrame>

// "About": the version, the partner the business came through (or the product's own card),
// support's contacts and the legal links. Every contact and link is a setting of the build's
// configuration; one left empty is not offered.
class AboutSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit AboutSettingsView(QWidget *parent = nullptr);
};

// The version card: fixed texts of this build.
class AboutVersion : public QFrame
{
    Q_OBJECT
public:
    explicit AboutVersion(QWidget *parent = nullptr);
};

// The reseller partner's card: its name, logo and contact rows.
class OrvanePartnerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit OrvanePartnerWidget(const OrvanePartnerModel &partner, QWidget *parent = nullptr);
};

// The product's own card, for a business without a partner.
class OrvaneUniqueWidget : public QFrame
{
    Q_OBJECT
public:
    explicit OrvaneUniqueWidget(QWidget *parent = nullptr);
};

// How to reach support: the phone (a telephone link), the e-mail and the social links.
class SupportWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SupportWidget(bool small, QWidget *parent = nullptr);
};
