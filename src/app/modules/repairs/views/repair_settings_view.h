#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class SettingsButtonV2;

// One tile of the repair settings hub: what it reads and what a tap does.
struct RepairSettingsTile
{
    QString title;
    // An asset path (":/assets/icons/…svg").
    QString icon;
    std::function<void()> onTap;
};

// The repair settings hub, the last page of the repairs frame: twelve tiles that lead to the
// repair masters, the form and notification settings, the spare orders, the job sheets' custom
// fields and the list tabs. It holds no state: every tile opens a screen or a side dialog.
class RepairSettingsView
{
public:
    // The tiles in the hub's order; `context` is where "List Tabs" opens its side dialog.
    static QList<RepairSettingsTile> tiles(QWidget *context);
    // The hub as the frame shows it: the "Repair Settings" gate (no back arrow, the page stands
    // in the frame) over the large layout from 768 logical pixels and the small one below.
    static QWidget *page();
};

// The tiles flowing left to right under "Features & Options", 20 apart in a scrolling page.
class RepairSettingsLargeView : public QWidget
{
    Q_OBJECT
public:
    explicit RepairSettingsLargeView(QWidget *parent = nullptr);
    QList<SettingsButtonV2 *> buttons() const { return m_buttons; }

private:
    QList<SettingsButtonV2 *> m_buttons;
};

// The same tiles in two columns, 10 apart.
class RepairSettingsSmallView : public QWidget
{
    Q_OBJECT
public:
    explicit RepairSettingsSmallView(QWidget *parent = nullptr);
    QList<SettingsButtonV2 *> buttons() const { return m_buttons; }

private:
    QList<SettingsButtonV2 *> m_buttons;
};
