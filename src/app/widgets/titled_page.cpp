#include "app/widgets/titled_page.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TitledPage titledPage(QFrame *page, const QString &title)
{
    setPageSurface(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QFrame(page);
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(55);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 1);
    auto *shown = new CustomText(title, CustomText::style(15, 500, Qt::AlignCenter, 1), bar);
    row->addWidget(shown, 1);
    column->addWidget(bar);
    return {shown, column};
}

std::pair<CustomText *, CustomText *> heldPage(QFrame *page, const QString &title)
{
    const TitledPage titled = titledPage(page, title);
    auto *body = new CustomText(u"soon"_s, CustomText::style(20, 400, Qt::AlignCenter), page);
    titled.column->addStretch(1);
    titled.column->addWidget(body);
    titled.column->addStretch(1);
    return {titled.title, body};
}
