#include "app/modules/help_support/views/ticket_pages.h"

#include "app/modules/help_support/widgets/support_parts.h"
#include "app/modules/help_support/widgets/ticket_card.h"
#include "app/modules/help_support/widgets/ticket_parts.h"
#include "app/routes/page_stack.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QString page(const char *name)
{
    return QString::fromLatin1(name);
}

// The banner of the small "Tickets" page; its "Create Ticket" box is a label: tickets are made
// from the home page.
QWidget *smallBanner()
{
    support::Box *banner = support::banner(4);
    auto *label = new support::Box([] { return QColor::fromRgba(SupportTone::white); }, 4);
    label->setObjectName(u"bannerCreateTicket"_s);
    label->setFixedHeight(38);
    CustomText::Style dark = CustomText::style(14, 500, Qt::AlignCenter, 1);
    // Dark text on the white box whatever the mode.
    dark.color = QColor::fromRgba(SupportTone::ink);
    ui::setLayout(label, ui::column({new CustomText(u"Create Ticket"_s, dark)}));
    const QColor white = ThemeHelper::roles().onPrimary;
    ui::setLayout(banner,
                  ui::column({support::text(u"How Can You Help You"_s, 16, 600, white),
                              support::text(u"Experiencing home screen data issue, please assist"_s,
                                            12, 400, white, {}, 2),
                              ui::gap(6), label},
                             6),
                  QMargins(14, 14, 14, 14));
    return banner;
}

QWidget *panel(QWidget *content, int darkLevel)
{
    auto *box =
        new support::Box([darkLevel] { return support::tone(SupportTone::white, darkLevel); }, 4);
    ui::setLayout(box, ui::column({content}, 0));
    return box;
}

} // namespace

TicketsSmallScreenView::TicketsSmallScreenView(QWidget *parent)
    : ScreenBase(u"Tickets"_s, parent)
{
    setObjectName(u"ticketsSmallScreenView"_s);
    // One list from the top: the three pieces above the tickets are its first rows, so the page
    // scrolls as one and only what is in view is built. The status shown outlives its row
    // scrolling out of view, for as long as the page.
    auto *list = new TileGrid;
    list->setObjectName(u"ticketList"_s);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false);
    list->setSpacing(10);
    constexpr int lead = 3;
    const int cardHeight = TicketCard().sizeHint().height();
    const int bannerHeight = smallBanner()->sizeHint().height();
    list->setRowHeight([cardHeight, bannerHeight](qsizetype row) {
        return row == 1 ? bannerHeight : row == 2 ? 40 : cardHeight;
    });
    list->setFactory([](qsizetype index) -> QWidget * {
        if (index == 0)
            return new TicketCard;
        if (index == 1)
            return smallBanner();
        if (index == 2)
            return support::allTicketsHeading(40);
        auto *card = new TicketCard;
        QObject::connect(card, &TicketCard::tapped, card,
                         [] { PageStack::push(page(support::ticketChatPage)); });
        return card;
    });
    list->setCount(lead + 15);
    setBody(ui::widget(ui::column({list}, 0), QMargins(10, 10, 10, 0)));
}

TicketDetailsView::TicketDetailsView(QWidget *parent)
    : ScreenBase(u"Support"_s, parent)
{
    setObjectName(u"ticketDetailsView"_s);
    setTitleBarVisible(false);
    QWidget *back = support::backBox([this] { goBack(); });
    setBackControl(back);

    auto *listPane = ui::widget(
        ui::column({ui::row({back,
                             ui::aligned(support::text(u"Support"_s, 18, 600, {}, u"paneTitle"_s),
                                         Qt::AlignVCenter),
                             ui::stretch()}),
                    support::allTicketsHeading(35), support::searchField(u"Search here..."_s, true),
                    ui::Item(support::ticketList(15, {})).grow(1)},
                   10),
        QMargins(10, 10, 0, 0));

    auto *header = new support::Box([] { return ThemeHelper::roles().primary; }, 4);
    header->setTopCornersOnly(true);
    ui::setLayout(header, ui::column({support::ticketHeader(true)}), QMargins(14, 14, 14, 14));
    auto *talk = ui::column(
        {header, support::resolveStrip(), ui::Item(support::conversation(false)).grow(1)}, 0);
    if (!ThemeHelper::isDark())
        talk->addWidget(ui::divider());
    talk->addWidget(support::replyBar());
    QWidget *chatPane = panel(ui::widget(talk), 2);
    chatPane->setObjectName(u"conversationPane"_s);

    auto *activity = ui::column(
        {support::text(u"Ticket Activity"_s, 16, 600, {}, u"activityTitle"_s),
         support::text(u"When customers have problems,"_s, 12, 400, ThemeHelper::roles().muted),
         ui::gap(10), support::activityTimeline(5), ui::stretch()},
        4);
    auto *activityContent = ui::widget(activity, QMargins(14, 14, 14, 14));
    activityContent->setAutoFillBackground(false);
    QScrollArea *activityScroll = ui::scrolling(activityContent);
    activityScroll->viewport()->setAutoFillBackground(false);
    QWidget *activityPane = panel(activityScroll, 2);
    activityPane->setObjectName(u"activityPane"_s);

    auto *panes = ui::row(
        {ui::Item(listPane).grow(1), ui::Item(chatPane).grow(1), ui::Item(activityPane).grow(1)},
        10);
    auto *body = ui::widget(panes, QMargins(0, 0, 10, 10));
    // The three panes share the width equally whatever they hold.
    for (QWidget *pane : {listPane, chatPane, activityPane})
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panes->setContentsMargins(0, 0, 0, 0);
    for (QWidget *pane : {chatPane, activityPane})
        pane->setContentsMargins(0, 10, 0, 0);
    setBody(body);
}

TicketChatSmallScreenView::TicketChatSmallScreenView(QWidget *parent)
    : ScreenBase(u"Ticket"_s, parent)
{
    setObjectName(u"ticketChatSmallScreenView"_s);
    setTitleBarVisible(false);
    auto *bar = new support::Box(&support::accent, 0);
    bar->setObjectName(u"ticketChatBar"_s);
    bar->setFixedHeight(100);
    QWidget *back = support::backBox([this] { goBack(); });
    setBackControl(back);
    auto *chip = new TapArea;
    chip->setObjectName(u"activityChip"_s);
    chip->setCursor(Qt::PointingHandCursor);
    auto *chipFill = new support::Box([] { return support::tone(SupportTone::white, 4); }, 15);
    ui::setLayout(chipFill,
                  ui::row({support::text(u"Activity"_s, 13, 500, {}, u"activityChipText"_s)}),
                  QMargins(14, 6, 14, 6));
    ui::setLayout(chip, ui::row({chipFill}, 0));
    QObject::connect(chip, &TapArea::tapped, chip,
                     [] { PageStack::push(page(support::ticketActivityPage)); });
    ui::setLayout(bar,
                  ui::row({ui::aligned(back, Qt::AlignVCenter),
                           ui::Item(support::ticketHeader(false)).grow(1),
                           ui::aligned(chip, Qt::AlignVCenter)},
                          10),
                  QMargins(10, 10, 10, 10));

    auto *reply = new support::Box([] { return support::tone(SupportTone::white, 3); }, 0);
    reply->setBorder([] { return getBorderColor(!ThemeHelper::isDark(), false); });
    ui::setLayout(reply, ui::column({support::replyBar()}, 0));
    setBody(ui::widget(ui::column(
        {bar, support::resolveStrip(), ui::Item(support::conversation(true)).grow(1), reply}, 0)));
}

TicketActivitySmallScreenView::TicketActivitySmallScreenView(QWidget *parent)
    : ScreenBase(u"Ticket Activity"_s, parent)
{
    setObjectName(u"ticketActivitySmallScreenView"_s);
    auto *entries = panel(
        ui::widget(ui::column({support::activityTimeline(4)}, 0), QMargins(14, 14, 14, 14)), 2);
    entries->setObjectName(u"activityPanel"_s);
    auto *content =
        ui::widget(ui::column({new TicketCard,
                               support::text(u"Ticket Activity"_s, 16, 600, {}, u"activityTitle"_s),
                               entries, ui::stretch()},
                              10),
                   QMargins(10, 10, 10, 10));
    setBody(ui::scrolling(content));
}
