#include "app/widgets/line_data_widget.h"

#include <QFrame>

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

namespace {

constexpr int lineTextSize = 14;

} // namespace

LineDataWidget::LineDataWidget(const QString &label, const QString &value, bool highlight,
                               QWidget *parent)
    : QWidget(parent)
    , m_highlight(highlight)
{
    CustomText::Style style = CustomText::style(lineTextSize, 500, Qt::AlignRight, 2);
    if (highlight)
        style.color = ThemeHelper::roles().primary;
    m_value = new CustomText(value, style);
    m_value->setObjectName(QStringLiteral("lineValue"));
    build(label, m_value);
}

LineDataWidget::LineDataWidget(const QString &label, const QString &value,
                               std::function<void()> onTap, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , m_highlight(true)
{
    m_link = new LinkText(value, std::move(onTap),
                          {.size = lineTextSize, .icon = icon, .align = Qt::AlignRight});
    m_link->setObjectName(QStringLiteral("lineValue"));
    build(label, m_link);
}

void LineDataWidget::build(const QString &label, QWidget *value)
{
    m_label = new CustomText(label, CustomText::style(lineTextSize, 400, Qt::AlignLeft, 1));
    ui::setLayout(this,
                  ui::column({ui::row({ui::Item(m_label).grow(1), ui::Item(value).grow(1)},
                                      ui::space::normal),
                              ui::divider()},
                             ui::space::tight),
                  QMargins(0, ui::space::tight, 0, 0));
}

QString LineDataWidget::label() const
{
    return m_label->text();
}

QString LineDataWidget::value() const
{
    return m_link ? m_link->text() : m_value->text();
}
