#include "app/widgets/dashboard_widget_wrapper.h"

#include "app/theme/theme_data.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/painted_text.h"
#include "app/widgets/panel_parts.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

DashboardWidgetWrapper::DashboardWidgetWrapper(const QString &title, Trailing trailing,
                                               QWidget *body, int height, QWidget *parent)
    : QFrame(parent)
    , m_texts(new PaintedTexts(this))
    , m_title(m_texts->add(title, CustomText::style(15, 500, Qt::AlignLeft, 1), Qt::AlignVCenter))
    , m_rule(new QSpacerItem(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , m_body(body)
{
    setThemeRole(this, QStringLiteral("card"));
    if (height > 0)
        setFixedHeight(height);
    // The header is a row of the panel's own layout rather than a widget holding one: every
    // widget below a panel is polished against the style sheets of all its ancestors.
    // The title is painted by the panel too, not a widget of its own.
    QHBoxLayout *header = ui::row({});
    header->addItem(m_title);
    header->addStretch(1);
    if (trailing.m_height >= 0) {
        // Where a control would stand after the row's spacing; a spacer takes no spacing.
        header->addSpacerItem(new QSpacerItem(header->spacing() + 1, trailing.m_height,
                                              QSizePolicy::Fixed, QSizePolicy::Fixed));
    } else {
        ui::addItems(header, {ui::aligned(trailing.m_control, Qt::AlignVCenter)});
    }
    header->setContentsMargins(ui::space::large, ui::space::tight, ui::space::normal,
                               ui::space::tight);
    // The body is clipped by the panel: a taller body is cut at the panel's lower edge, and the
    // header stays where it is.
    body->setMinimumHeight(0);
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The hairline under the header is painted by the panel in a place the column keeps for it,
    // rather than being a widget of its own.
    QVBoxLayout *column = ui::column({header}, 0);
    column->addSpacerItem(m_rule);
    ui::addItems(column, {ui::Item(body).grow(1)});
    ui::setLayout(this, column);
}

void DashboardWidgetWrapper::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    ui::paintDivider(painter, m_rule->geometry());
    m_texts->paint(painter, event->rect());
}

QString DashboardWidgetWrapper::title() const
{
    return m_title->text();
}

DashboardWidgetWrapper::Trailing DashboardWidgetWrapper::emptyTrailing(int height)
{
    Trailing trailing;
    trailing.m_height = height;
    return trailing;
}
