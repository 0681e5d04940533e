#pragma once

#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_base.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>

class QStackedWidget;
class SettingsController;
struct SettingsDrawerModel;

// "/settings": the section list and the section chosen. A window area of 768 and more shows them
// side by side (SettingsLargeViewView), a narrower one the list alone, whose tiles open a section
// as a page of its own (SettingsSmallViewView); both follow the controller's selectedIndex, so
// the section chosen survives a resize. While the MPIN lock keeps the settings shut, the page
// shows only that, and a way to enter the MPIN again.
class SettingsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SettingsView(QWidget *parent = nullptr);

    ResponsiveWidget *sections() const { return m_sections; }
    QWidget *lockedPanel() const { return m_locked; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followLock();

    QPointer<SettingsController> m_controller;
    QPointer<ResponsiveWidget> m_sections;
    QPointer<QWidget> m_locked;
    bool m_readyAsked = false;
};

// One entry of the section list: the icon in a small circle and the title; the chosen one
// highlighted (large list) or a forward arrow at its end (small list).
class SettingsDrawerTile : public QAbstractButton
{
    Q_OBJECT
public:
    SettingsDrawerTile(const SettingsDrawerModel &item, bool withArrow, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    bool m_withArrow;
    bool m_selected = false;
};

// The list at the left, one fifth of the width, and the chosen section in the rest. A section's
// page is made the first time it is chosen and kept.
class SettingsLargeViewView : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsLargeViewView(SettingsController *controller, QWidget *parent = nullptr);

    QList<SettingsDrawerTile *> tiles() const { return m_tiles; }
    QWidget *currentSection() const;
    // The pages made so far, by section index.
    QList<int> madeSections() const { return m_pages.keys(); }

private:
    void showSelected();

    QPointer<SettingsController> m_controller;
    QList<SettingsDrawerTile *> m_tiles;
    QStackedWidget *m_stack;
    QHash<int, QWidget *> m_pages;
    int m_shown = 0;
    int m_before = 0;
};

// The list alone; a tile makes its section the chosen one and opens it as a page above.
class SettingsSmallViewView : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsSmallViewView(SettingsController *controller, QWidget *parent = nullptr);

    QList<SettingsDrawerTile *> tiles() const { return m_tiles; }

private:
    QList<SettingsDrawerTile *> m_tiles;
};
