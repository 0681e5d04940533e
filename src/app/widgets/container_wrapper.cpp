#include "app/widgets/container_wrapper.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TintedNote::TintedNote(const QString &text, const QColor &colour, int weight, QMargins padding,
                       QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    auto *row = new QVBoxLayout(this);
    row->setContentsMargins(padding);
    CustomText::Style style = CustomText::style(12, weight);
    style.color = colour;
    m_text = new CustomText(text, style, this);
    row->addWidget(m_text);
}

void TintedNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(path, ThemeHelper::withOpacity(m_colour, 0.1));
}

ContainerWrapper::ContainerWrapper(QWidget *child, Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_child(child)
    , m_panel(new QWidget(this))
{
    auto *column = new QVBoxLayout(this);
    const int outer = m_options.showOuterBorder ? 1 : 0;
    column->setContentsMargins(outer, outer, outer, outer);
    column->setSpacing(0);
    const bool titled = !m_options.title.isEmpty();
    if (titled) {
        m_title = new CustomText(m_options.title, CustomText::style(15, 500), this);
        m_title->setObjectName(u"sectionTitle"_s);
    }
    if (titled && !m_options.isTitleInside) {
        column->addWidget(m_title);
        column->addSpacing(12);
    }
    column->addWidget(m_panel, 1);

    m_panelColumn = new QVBoxLayout(m_panel);
    m_panelColumn->setSpacing(0);
    const bool titleInside = titled && m_options.isTitleInside;
    if (titleInside)
        m_panelColumn->addWidget(m_title);
    if (!m_options.subTitle.isEmpty()) {
        const QColor badge =
            m_options.badgeColor.isValid() ? m_options.badgeColor : ThemeHelper::roles().success;
        if (m_options.isSubTitleBadge) {
            m_subTitle = new TintedNote(m_options.subTitle, badge, 300, {10, 4, 10, 4}, m_panel);
        } else {
            CustomText::Style plain = CustomText::style(12, 400);
            // The navy note colour does not read on a dark panel: there the text colour stands in.
            plain.color = ThemeHelper::withOpacity(ThemeHelper::isDark()
                                                       ? ThemeHelper::textColor()
                                                       : QColor::fromRgba(ThemeTone::noteText),
                                                   0.5);
            m_subTitle = new CustomText(m_options.subTitle, plain, m_panel);
        }
        m_panelColumn->addSpacing(6);
        m_panelColumn->addWidget(m_subTitle, 0, Qt::AlignLeft);
        m_panelColumn->addSpacing(6);
    }
    if (titleInside || m_subTitle) {
        m_panelColumn->addSpacing(4);
        m_divider = new QFrame(m_panel);
        setThemeRole(m_divider, u"divider"_s);
        m_divider->setFixedHeight(1);
        m_panelColumn->addWidget(m_divider);
        m_panelColumn->addSpacing(4);
    }
    child->setParent(m_panel);
    m_panelColumn->addWidget(child);
    const int p = padding();
    m_panelColumn->setContentsMargins(p, p, p, p);
}

int ContainerWrapper::padding() const
{
    return ResponsiveWidget::isSmallScreen(this) ? 16 : 20;
}

void ContainerWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int p = padding();
    if (m_panelColumn->contentsMargins().left() != p)
        m_panelColumn->setContentsMargins(p, p, p, p);
}

void ContainerWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    QPainterPath panel;
    panel.addRoundedRect(QRectF(m_panel->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(panel, m_options.bgColor.isValid() ? m_options.bgColor
                                                        : ThemeHelper::roles().surface);
    if (m_options.showBorder && !dark) {
        painter.setPen(QPen(ThemeHelper::colors().page(false).borderColor, 1));
        painter.drawPath(panel);
    }
    if (m_options.showOuterBorder) {
        const ThemeBorder border = ThemeHelper::getCommenBorder();
        QPainterPath whole;
        whole.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        painter.setPen(QPen(border.color, border.width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(whole);
    }
}
