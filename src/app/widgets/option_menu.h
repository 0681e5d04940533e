#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class BottomSheetMobile;
class QMenu;
class QWidget;

// One entry of a record's menu of actions ("View", "Print Invoice", "Delete").
struct MenuOption
{
    QString title;
    // An application icon ("print") or an asset path, for the small window's sheet.
    QString icon = {};
    std::function<void()> onTap = {};
};

// The menu on a large window: a popup of the entries' titles `below` pixels under the top of
// `anchor`; a choice runs its entry, closing it without one runs nothing. The menu deletes
// itself once closed.
QMenu *openOptionMenu(QWidget *anchor, const QList<MenuOption> &options, int below = 30);
// The same popup at a place on the screen (under a grid row's button), owned by `context`.
QMenu *openOptionMenuAt(QWidget *context, QPoint globalPosition, const QList<MenuOption> &options);
// The same entries on a small window: the option sheet with a row an entry; a row closes the
// sheet before its entry runs, so that what the entry opens is on top.
BottomSheetMobile *openOptionSheet(QWidget *context, const QList<MenuOption> &options);
// The asset path of an entry's icon.
QString optionIconAsset(const QString &icon);
