#pragma once

// What a document's page shows and offers, as lists a test compares whole: every labelled value
// its blocks show ("Invoice No = INV-12"), and its actions where the user finds them (the title
// bar, the "Action" menu, the small window's sheet, the bar along its foot). A page moved onto
// other parts keeps these lists.

#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/detail_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLayout>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace detail_shown {

// A test's expected list written as one text, its entries between "|" (none when empty).
inline QStringList parts(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
}

// "label = value" of every field and figure, in the order the page shows them.
inline QStringList fields(const DetailPage &page)
{
    QStringList out;
    for (const QString &label : page.fieldLabels())
        out.append(label + QStringLiteral(" = ") + page.fieldText(label));
    return out;
}

namespace detail {

inline void walk(QLayout *layout, QStringList &out)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            walk(inner, out);
            continue;
        }
        QWidget *widget = item->widget();
        if (!widget || widget->isHidden())
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            out.append(QLatin1Char('[') + box->text() + QLatin1Char(']'));
        else if (auto *large = qobject_cast<AppBarButton *>(widget))
            out.append(large->text());
        else if (auto *small = qobject_cast<AppBarButtonMobile *>(widget))
            out.append(small->accessibleName());
        else if (qobject_cast<CustomPopMenuButton *>(widget))
            out.append(QStringLiteral("Action menu"));
        else if (widget->layout())
            walk(widget->layout(), out);
    }
}

} // namespace detail

// The title bar's controls after the title, in their order: a large button by its title, a
// small one by its name, a switch in brackets, the "Action" menu as "Action menu".
inline QStringList bar(const DetailPage &page)
{
    QStringList out;
    detail::walk(page.titleBar()->layout(), out);
    // The back arrow and the title come first; they are no action.
    while (!out.isEmpty() && (out.first().isEmpty() || out.first() == page.title()))
        out.removeFirst();
    return out;
}

// The entries of the "Action" menu as it opens now.
inline QStringList menu(const DetailPage &page)
{
    auto *button = page.findChild<CustomPopMenuButton *>(QStringLiteral("actionMenu"));
    if (!button || button->isHidden())
        return {};
    button->openMenu();
    QStringList out;
    if (QMenu *open = button->menu()) {
        for (const QAction *action : open->actions())
            out.append(action->text());
        open->close();
    }
    return out;
}

// The small window's sheet of `fold`'s actions, closed again.
inline QStringList sheet(DetailPage &page, const QString &fold = QStringLiteral("more"))
{
    BottomSheetMobile *open = page.openActionSheet(fold);
    QStringList out;
    if (!open)
        return out;
    for (const CustomText *tile : open->findChildren<CustomText *>())
        out.append(tile->text());
    open->close();
    return out;
}

// The bar along a small window's foot: each button by its title, or its name when it has none.
inline QStringList footer(const DetailPage &page)
{
    QStringList out;
    if (!page.footer())
        return out;
    QList<QWidget *> shown;
    for (QWidget *widget : page.footer()->findChildren<QWidget *>())
        if (qobject_cast<IconButtonV2 *>(widget) && !widget->isHidden())
            shown.append(widget);
    std::sort(shown.begin(), shown.end(),
              [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    for (QWidget *widget : shown) {
        auto *button = static_cast<IconButtonV2 *>(widget);
        const CustomText *text = button->findChild<CustomText *>();
        out.append(text && !text->text().isEmpty() ? text->text() : button->accessibleName());
    }
    return out;
}

} // namespace detail_shown
