#include "app/widgets/title_strip.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>

TitleStrip::TitleStrip(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_label(new CustomText(title, CustomText::style(16, 600, Qt::AlignLeft, 2)))
{
    ui::setLayout(this, ui::column({m_label}), {16, 12, 16, 12});
}

void TitleStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Asked at paint time, so the band follows a theme change.
    painter.fillRect(rect(), ThemeHelper::getTableHeaderColor());
}
