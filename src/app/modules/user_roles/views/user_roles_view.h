#pragma once

#include "app/widgets/screen_base.h"

#include <QHash>
#include <QPointer>

class AddNewRoleController;
class QGridLayout;
class QLayout;
class TileGrid;
class TooggleSwichCardV2;
class UserRolesController;

// "/user-roles": a tile per role; a tile opens the role in the editor, "New Role" a new one,
// and the list loads again once the editor has gone.
class UserRolesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit UserRolesView(QWidget *parent = nullptr);

    TileGrid *tiles() const { return m_tiles; }

private:
    void showState();

    QPointer<UserRolesController> m_c;
    TileGrid *m_tiles;
};

// "/add-new-role": the role's name, description, locations and voucher series, and a switch
// card per permission of the catalogue under its group, narrowed by the search. The small
// arrangement stacks the fields in one column and offers no Delete.
class AddNewRoleView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddNewRoleView(bool small, QWidget *parent = nullptr);

    // The card of a permission, null for a name outside the catalogue.
    TooggleSwichCardV2 *cardOf(const QString &name) const { return m_cards.value(name); }
    // The group panels shown, in order.
    QStringList shownGroups() const;
    // The permissions whose cards are shown, in order.
    QStringList shownPermissions() const;

private:
    // A group's titled panel and the grid of its cards.
    struct GroupPanel
    {
        QString group;
        QWidget *panel;
        QGridLayout *grid;
    };

    void showSearch();

    QPointer<AddNewRoleController> m_c;
    QHash<QString, TooggleSwichCardV2 *> m_cards;
    QList<GroupPanel> m_panels;
    // The layouts between the cards and the scrolled page, innermost last: the groups' column,
    // then the page's.
    QList<QLayout *> m_pageLayouts;
};
