#pragma once

#include "app/core/rx.h"
#include "app/data/models/business_settings.h"
#include "app/session/session_fwd.h"

#include <QAbstractButton>
#include <QFrame>
#include <QList>
#include <QString>

class SideMenuLocationDropDown;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Where a menu choice opens its screen: in the layout's content area (NavigationController::
// navigateTo), pushed by route name on the top-level navigator, or pushed as a page that has
// no route of its own (by its view's name).
enum class MenuTarget { content, page, view };

struct SubMenuEntry
{
    QString title;
    QString route; // the view's name for MenuTarget::view
    MenuTarget where = MenuTarget::content;
};

// One entry of the side menu. A group (`hasSubMenu`) is opened and closed by its header and
// keeps its expanded state in the session controller (`expansionController`), shared by the
// side panel and the drawer for the whole session.
struct SideMenuEntry
{
    QString title;
    QString route;
    QString icon;
    bool opensPage = false;
    bool hasSubMenu = false;
    QList<SubMenuEntry> subMenu;
    Rx<bool> SideMenuState::*expansionController = nullptr;
};

// The side menu's entries for the business settings in force, in menu order.
QList<SideMenuEntry> sideMenuEntries(const BusinessSettings &settings);

// Opens a menu choice where it belongs.
void openMenuTarget(const QString &route, MenuTarget where);

class SideMenuSubItem;

// One entry of the menu as drawn: the icon in its disc and the title, highlighted while the
// content area shows the entry's route; a group adds its arrow and, while expanded, its
// sub-entries indented below the header.
class SideMenuItem : public QWidget
{
    Q_OBJECT
public:
    explicit SideMenuItem(SideMenuEntry entry, QWidget *parent = nullptr);

    const SideMenuEntry &entry() const { return m_entry; }
    bool isSelected() const;
    bool isExpanded() const;
    QAbstractButton *header() const { return m_header; }
    QList<SideMenuSubItem *> subItems() const { return m_subItems; }

    // Collapses every open group but the one named `title` ("" collapses them all). The
    // groups are looked at in the order Sales, Purchases, Inventory, Accounts.
    static void handleCollapseOnTap(const QString &title);

private:
    void onHeaderClicked();
    void refresh();

    SideMenuEntry m_entry;
    QAbstractButton *m_header;
    QWidget *m_subColumn = nullptr;
    QList<SideMenuSubItem *> m_subItems;
};

// A sub-entry's label: size 13, in the selected-title colour while its group's route is the
// current one.
class SideMenuSubItem : public QAbstractButton
{
    Q_OBJECT
public:
    SideMenuSubItem(const SubMenuEntry &entry, const QString &groupRoute,
                    QWidget *parent = nullptr);

    const SubMenuEntry &entry() const { return m_entry; }
    QColor textColour() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SubMenuEntry m_entry;
    QString m_groupRoute;
};

// The menu column of the layout: the business logo, the location picker, the entries and a
// footer with the playground mark, the version and the support number. The large layout shows
// it as its left panel, the compact layout in the drawer.
class SideMenu : public QWidget
{
    Q_OBJECT
public:
    explicit SideMenu(QWidget *parent = nullptr);

    QList<SideMenuItem *> items() const { return m_items; }
    SideMenuItem *item(const QString &title) const;
    SideMenuLocationDropDown *locationPicker() const { return m_locations; }
    QLabel *logo() const { return m_logo; }
    // The footer's lines, top down.
    QStringList footerTexts() const;

    static QString versionLine();

private:
    void rebuildEntries();
    void refreshLogo();
    void refreshLocations();
    void refreshFooter();

    QLabel *m_logo;
    SideMenuLocationDropDown *m_locations;
    QScrollArea *m_scroll;
    QVBoxLayout *m_entries;
    QList<SideMenuItem *> m_items;
    QWidget *m_playground;
    QLabel *m_version;
    QLabel *m_support;
};
