#include "app/helpers/bill_pages.h"

#include "app/core/container.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/scroll_jump_button.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace bill_pages {

QVBoxLayout *rowsColumn(QWidget *holder)
{
    auto *rows = new QVBoxLayout(holder);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(ui::space::normal);
    return rows;
}

Pager pager(std::function<void()> prev, std::function<void()> next)
{
    auto *page = new CustomText(QString(), CustomText::style(14, 500, Qt::AlignCenter, 1));
    page->setObjectName(u"pageNumber"_s);
    auto *back = new QPushButton(u"Prev Page"_s);
    auto *on = new QPushButton(u"Next Page"_s);
    QObject::connect(back, &QPushButton::clicked, back, std::move(prev));
    QObject::connect(on, &QPushButton::clicked, on, std::move(next));
    return {ui::widget(ui::row({ui::stretch(), back, page, on, ui::stretch()})), page};
}

QFrame *totalsCard()
{
    auto *totals = new QFrame;
    totals->setObjectName(u"profitTotals"_s);
    setThemeRole(totals, u"card"_s);
    return totals;
}

QScrollArea *scrollingBody(ScreenBase *screen, QVBoxLayout *column, Rx<bool> &atEnd)
{
    QScrollArea *scroll = ui::scrolling(ui::widget(column, ui::pagePadding(screen)));
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(scroll).grow(1)}, 0));
    screen->setBody(body);
    new ScrollJumpButton(scroll, atEnd, body);
    return scroll;
}

void remakeOnThemeChange(QObject *context, std::function<void()> remake)
{
    if (auto *theme = Container::find<ThemeConfigController>())
        QObject::connect(theme, &ThemeConfigController::themeChanged, context, std::move(remake));
}

} // namespace bill_pages
