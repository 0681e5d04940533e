#include "app/modules/help_support/widgets/ticket_card.h"

#include "app/modules/help_support/widgets/support_parts.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

TicketCard::TicketCard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ticketCard"_s);
    CustomText *open = support::text(u"Open Ticket"_s, 12, 500, support::accent(), u"openTicket"_s);
    CustomText::Style look = open->style();
    look.decoration = CustomText::underline;
    look.decorationColor = support::accent();
    open->setStyle(look);
    CustomText *summary = support::text(
        u"Lorem ipsum dolor sit amet, consectetur adipiscing elir ipsum dolor sit amet, "
        u"consectetur"_s,
        12, 400, ThemeHelper::roles().muted, u"summary"_s, 2);
    // Room for both lines whatever the width, so that every card of a list is as high.
    summary->setMinimumHeight(2 * QFontMetrics(summary->textFont()).lineSpacing());
    ui::setLayout(
        this,
        ui::column(
            {ui::row({support::text(u"Ticket# 2023-CS123"_s, 13, 500,
                                    QColor::fromRgba(SupportTone::ticketNumber), u"ticketNumber"_s),
                      ui::stretch(), priorityPill()}),
             support::text(u"How to deposit money to my portal?"_s, 14, 600, {}, u"subject"_s),
             summary,
             ui::row({support::text(u"Posted at 12:45 AM"_s, 12, 400, ThemeHelper::roles().muted,
                                    u"posted"_s),
                      ui::stretch(), open})},
            6),
        QMargins(12, 10, 12, 10));
}

QWidget *TicketCard::priorityPill()
{
    auto *pill = new support::Box([] { return support::tone(SupportTone::white, 4); }, 10);
    pill->setObjectName(u"priorityPill"_s);
    auto *dot = new support::Box([] { return QColor::fromRgba(SupportTone::priority); }, 3);
    dot->setFixedSize(6, 6);
    ui::setLayout(pill,
                  ui::row({ui::aligned(dot, Qt::AlignVCenter),
                           support::text(u"High Priority"_s, 11, 500,
                                         QColor::fromRgba(SupportTone::priority), u"priority"_s)},
                          5),
                  QMargins(8, 3, 8, 3));
    return pill;
}

void TicketCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(support::tone(SupportTone::card, 3));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}

void TicketCard::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TicketCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        Q_EMIT tapped();
}
