#include "app/modules/help_support/widgets/ticket_parts.h"

#include "app/modules/help_support/widgets/support_parts.h"
#include "app/modules/help_support/widgets/ticket_card.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/chat/chat_bubbles.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

void DashedLineVerticalPainter::paint(QPainter &canvas, QSizeF size) const
{
    canvas.save();
    canvas.setPen(
        QPen(QColor::fromRgba(SupportTone::dash), size.width(), Qt::SolidLine, Qt::FlatCap));
    for (qreal y = 0; y < size.height(); y += step)
        canvas.drawLine(QLineF(0, y, 0, y + dash));
    canvas.restore();
}

namespace support {

namespace {

class DashedLine : public QWidget
{
public:
    DashedLine()
    {
        setObjectName(u"dashedLine"_s);
        setFixedSize(1, 50);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DashedLineVerticalPainter().paint(p, size());
    }
};

QWidget *circle(int diameter, std::function<QColor()> fill, const QString &iconName,
                std::function<QColor()> iconColour, int iconSize)
{
    auto *mark = new Box(std::move(fill), diameter / 2.0);
    mark->setFixedSize(diameter, diameter);
    ui::setLayout(
        mark,
        ui::column({ui::aligned(icon(iconName, std::move(iconColour), iconSize), Qt::AlignCenter)}),
        QMargins(0, 0, 0, 0));
    return mark;
}

QWidget *activityEntry()
{
    auto *mark = circle(
        46, [] { return QColor::fromRgba(SupportTone::card); }, u"history"_s,
        [] { return ThemeHelper::roles().muted; }, 20);
    auto *marks = ui::column({mark, ui::aligned(new DashedLine, Qt::AlignHCenter)}, 0);
    auto *entry = ui::widget(ui::row(
        {marks, ui::Item(ui::column({text(u"Ticket Created  Asha Contacted For to the first Time"_s,
                                          13, 500, {}, u"activityText"_s, 2),
                                     text(u"Tue 13 dec, 2023"_s, 12, 400,
                                          ThemeHelper::roles().muted, u"activityDate"_s),
                                     ui::stretch()},
                                    4))
                    .grow(1)},
        20));
    entry->setObjectName(u"activityEntry"_s);
    return entry;
}

} // namespace

QWidget *allTicketsHeading(int filterHeight)
{
    CustomDropDownList::Options options;
    options.initialvalue = u"All"_s;
    options.vPadding = 4;
    auto *filter = new CustomDropDownList(
        u"All"_s, {{u"All"_s, u"All"_s}, {u"Open"_s, u"Open"_s}, {u"Closed"_s, u"Closed"_s}},
        [](const QString &, QWidget *) {}, options);
    filter->setObjectName(u"statusFilter"_s);
    filter->setFixedSize(100, filterHeight);
    return ui::widget(ui::row(
        {ui::aligned(text(u"All Tickets"_s, 15, 600, {}, u"allTickets"_s), Qt::AlignVCenter),
         ui::stretch(), filter}));
}

TileGrid *ticketList(int count, std::function<void()> tapped)
{
    auto *list = new TileGrid;
    list->setObjectName(u"ticketList"_s);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false);
    list->setSpacing(10);
    const int height = TicketCard().sizeHint().height();
    list->setRowHeight([height](qsizetype) { return height; });
    list->setFactory([](qsizetype) -> QWidget * { return new TicketCard; });
    list->setCount(count);
    if (tapped)
        QObject::connect(list, &TileGrid::tileTapped, list, [tapped](QWidget *) { tapped(); });
    return list;
}

QWidget *ticketHeader(bool withPill)
{
    auto *mark = circle(
        54, [] { return QColor::fromRgba(SupportTone::white); }, u"ticket"_s, &accent, 24);
    const QColor white = ThemeHelper::roles().onPrimary;
    auto *row = ui::row(
        {mark,
         ui::Item(ui::column({ui::stretch(),
                              text(u"Ticket# 2023-CS123"_s, 15, 600, white, u"headerNumber"_s),
                              text(u"Last Status : 2 days Ago"_s, 12, 400, white, u"lastStatus"_s),
                              ui::stretch()},
                             4))
             .grow(1)},
        12);
    if (withPill)
        row->addWidget(TicketCard::priorityPill(), 0, Qt::AlignVCenter);
    auto *header = ui::widget(row);
    header->setObjectName(u"ticketHeader"_s);
    return header;
}

QWidget *resolveStrip()
{
    auto *strip = new Box([] { return tone(SupportTone::summary, 3); }, 0);
    strip->setObjectName(u"resolveStrip"_s);
    const QColor muted = ThemeHelper::roles().muted;
    ui::setLayout(
        strip,
        ui::row({text(u"Resolve date :"_s, 12, 400, muted),
                 text(u"12-03-2024"_s, 12, 600, {}, u"resolveDate"_s), ui::stretch(),
                 text(u"Status :"_s, 12, 400, muted), text(u"Pending"_s, 12, 600, {}, u"status"_s)},
                6),
        QMargins(14, 10, 14, 10));
    return strip;
}

QWidget *conversation(bool small)
{
    auto *column =
        ui::column({ui::gap(20), new SendCaht, ui::gap(10),
                    new ReplyCaht(u"I'm doing well, thank you! How can I help you today?"_s, small),
                    ui::stretch()},
                   0);
    auto *content = ui::widget(column, QMargins(10, 0, 10, 10));
    content->setAutoFillBackground(false);
    QScrollArea *area = ui::scrolling(content);
    area->setObjectName(u"conversation"_s);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QWidget *replyBar()
{
    CustomText::Style hint = CustomText::style(13, 400);
    hint.color = ThemeHelper::isDark() ? QColor::fromRgba(SupportTone::white)
                                       : QColor::fromRgba(SupportTone::replyHint);
    auto *reply = new CustomText(u"Reply...."_s, hint);
    reply->setObjectName(u"replyHint"_s);
    auto *send = new RoundedIconButtonMobile({.icon = u":/assets/icons/arrow_forward.svg"_s,
                                              .iconColor = ThemeHelper::roles().onPrimary,
                                              .bgColor = ThemeHelper::roles().primary,
                                              .onTap = {},
                                              .iconSize = 18,
                                              .padding = 8,
                                              .tooltip = u"Send"_s});
    send->setObjectName(u"sendReply"_s);
    const auto muted = [] { return ThemeHelper::roles().muted; };
    auto *bar = ui::widget(
        ui::row({text(u"\U0001F60A"_s, 18, 400, {}, u"emoji"_s),
                 ui::Item(reply, Qt::AlignVCenter).grow(1), icon(u"attach_file"_s, muted, 20),
                 icon(u"add_photo"_s, muted, 20), send},
                12),
        QMargins(14, 8, 14, 8));
    bar->setObjectName(u"replyBar"_s);
    return bar;
}

QWidget *activityTimeline(int entries)
{
    auto *column = ui::column({}, 0);
    for (int i = 0; i < entries; ++i)
        column->addWidget(activityEntry());
    auto *footer = circle(
        40, [] { return QColor::fromRgba(SupportTone::footerMark); }, u"chevron_down"_s,
        [] { return QColor::fromRgba(SupportTone::white); }, 20);
    column->addWidget(ui::widget(ui::row(
        {footer, text(u"View More Activity"_s, 13, 500, {}, u"viewMoreActivity"_s), ui::stretch()},
        20)));
    auto *timeline = ui::widget(column);
    timeline->setObjectName(u"activityTimeline"_s);
    return timeline;
}

} // namespace support
