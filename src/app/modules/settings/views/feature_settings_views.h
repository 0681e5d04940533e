#pragma once

#include "app/modules/settings/views/settings_section_page.h"

// The sections that switch whole features of the business on or off, each a page of switch
// cards: one column on a small window, two (Production: a wrapping row) on a larger one. A flip
// saves its section at once.

// "Inventory": price groups, strict batching, product images, MRP, stock transfer.
class InventorySettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit InventorySettingsView(QWidget *parent = nullptr);
};

// "Accounting": cost centres, bill by bill, account groups.
class AccountingSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit AccountingSettingsView(QWidget *parent = nullptr);
};

// "Tax": GST for a business in India, VAT elsewhere, and "Tax First" while either is on.
class TaxSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit TaxSettingsView(QWidget *parent = nullptr);
};

// "Production": this device's negative-stock switch, which applies after a restart.
class ProductionSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit ProductionSettingsView(QWidget *parent = nullptr);
};
