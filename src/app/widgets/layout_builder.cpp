#include "app/widgets/layout_builder.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/form_child_with_title.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

Item gap(int size)
{
    Item item;
    item.m_space = size;
    return item;
}

Item stretch(int factor)
{
    Item item;
    item.m_stretch = factor;
    return item;
}

void addItems(QBoxLayout *box, std::initializer_list<Item> items)
{
    for (const Item &item : items) {
        if (item.m_widget)
            box->addWidget(item.m_widget, item.m_stretch, item.m_alignment);
        else if (item.m_layout)
            box->addLayout(item.m_layout, item.m_stretch);
        else if (item.m_space >= 0)
            box->addSpacing(item.m_space);
        else
            box->addStretch(item.m_stretch);
    }
}

QVBoxLayout *column(std::initializer_list<Item> items, int spacing)
{
    auto *box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    addItems(box, items);
    return box;
}

QHBoxLayout *row(std::initializer_list<Item> items, int spacing)
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    addItems(box, items);
    return box;
}

QWidget *formRow(const QString &label, QWidget *editor, bool required)
{
    return new FormChildWithTitle(editor, label, required);
}

void setLayout(QWidget *host, QLayout *layout, QMargins margins)
{
    layout->setContentsMargins(margins);
    host->setLayout(layout);
}

QWidget *widget(QLayout *layout, QMargins margins, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    setLayout(holder, layout, margins);
    return holder;
}

QMargins pagePadding(const QWidget *context)
{
    return ThemeHelper::getAppPadding(context);
}

} // namespace ui
