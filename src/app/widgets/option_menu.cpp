#include "app/widgets/option_menu.h"

#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"

#include <QMenu>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

QString optionIconAsset(const QString &icon)
{
    return icon.startsWith(u":/"_s) ? icon : u":/assets/icons/"_s + icon + u".svg"_s;
}

QMenu *openOptionMenu(QWidget *anchor, const QList<MenuOption> &options, int below)
{
    return openOptionMenuAt(anchor, anchor->mapToGlobal(QPoint(0, below)), options);
}

QMenu *openOptionMenuAt(QWidget *context, QPoint globalPosition, const QList<MenuOption> &options)
{
    auto *menu = new QMenu(context);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(u"optionMenu"_s);
    for (const MenuOption &option : options) {
        QAction *action = menu->addAction(option.title);
        QObject::connect(action, &QAction::triggered, menu, [onTap = option.onTap] {
            if (onTap)
                onTap();
        });
    }
    menu->popup(globalPosition);
    return menu;
}

BottomSheetMobile *openOptionSheet(QWidget *context, const QList<MenuOption> &options)
{
    QList<QWidget *> tiles;
    auto sheet = std::make_shared<QPointer<BottomSheetMobile>>();
    for (const MenuOption &option : options) {
        tiles.append(new MobileBottomSheetOptionTile(
            [sheet, onTap = option.onTap] {
                if (*sheet)
                    (*sheet)->close();
                if (onTap)
                    onTap();
            },
            optionIconAsset(option.icon), option.title));
    }
    *sheet = BottomSheetMobile::customBottomSheetMobile(context, tiles);
    return *sheet;
}
