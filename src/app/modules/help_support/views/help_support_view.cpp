#include "app/modules/help_support/views/help_support_view.h"

#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/views/create_ticket_views.h"
#include "app/modules/help_support/views/faq_small_screen_view.h"
#include "app/modules/help_support/views/ticket_pages.h"
#include "app/modules/help_support/widgets/my_expansion_tile.h"
#include "app/modules/help_support/widgets/shake_widget.h"
#include "app/modules/help_support/widgets/support_parts.h"
#include "app/modules/help_support/widgets/ticket_card.h"
#include "app/modules/help_support/widgets/ticket_parts.h"
#include "app/modules/help_support/widgets/ticket_slider.h"
#include "app/routes/page_stack.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QStackedLayout>

using namespace Qt::StringLiterals;

namespace {

const QString blurb = u"When customers have problems, they open support tickets."_s;
const QString assist = u"Experiencing home screen data issue, please assist"_s;

HelpSupportController *helpController()
{
    return Container::find<HelpSupportController>();
}

// "Create Ticket": on the banner the accent with white text; on the small page, which stands
// on the accent, white with dark text (the panel colour with white text in the dark mode).
QAbstractButton *createTicketButton(HelpSupportController *controller, bool onBanner)
{
    QAbstractButton *button =
        onBanner ? support::filledButton(u"Create Ticket"_s, &support::accent,
                                         [] { return QColor::fromRgba(SupportTone::white); })
                 : support::filledButton(
                       u"Create Ticket"_s, [] { return support::tone(SupportTone::white, 2); },
                       [] {
                           return QColor::fromRgba(ThemeHelper::isDark() ? SupportTone::white
                                                                         : SupportTone::ink);
                       });
    button->setObjectName(u"createTicket"_s);
    button->setFixedHeight(46);
    QObject::connect(button, &QAbstractButton::clicked, controller,
                     [controller] { controller->createTicketHandler(); });
    return button;
}

QWidget *largeTicketPane(ScreenBase *screen)
{
    QWidget *back = support::backBox([screen] { screen->goBack(); });
    screen->setBackControl(back);
    TileGrid *list = support::ticketList(
        15, [] { PageStack::push(QString::fromLatin1(support::ticketDetailsPage)); });
    auto *pane = ui::widget(
        ui::column({ui::row({back,
                             ui::aligned(support::text(u"Support"_s, 18, 600, {}, u"paneTitle"_s),
                                         Qt::AlignVCenter),
                             ui::stretch()}),
                    ui::Item(list).grow(1)},
                   10),
        QMargins(15, 15, 15, 0));
    pane->setObjectName(u"ticketPane"_s);
    return pane;
}

QWidget *headingRow()
{
    auto *greeting = support::greeting(0, 0);
    greeting->setMaximumWidth(260);
    return ui::widget(ui::row(
        {ui::Item(ui::column({support::text(u"Support Tickets"_s, 20, 600, {}, u"supportTickets"_s),
                              support::text(blurb, 13, 400, ThemeHelper::roles().muted)},
                             4))
             .grow(1),
         greeting}));
}

QWidget *summaryStrip()
{
    auto *strip = new support::Box([] { return support::tone(SupportTone::summary, 2); }, 6);
    strip->setObjectName(u"summaryStrip"_s);
    ui::setLayout(
        strip,
        ui::row(
            {ui::Item(ui::column({support::text(support::summaryHeading(), 18, 600, {},
                                                u"summaryHeading"_s),
                                  support::text(blurb, 13, 400, ThemeHelper::roles().muted, {}, 2)},
                                 4))
                 .grow(1),
             support::figureTiles()}),
        QMargins(20, 16, 20, 16));
    return strip;
}

QWidget *largeBanner(HelpSupportController *controller)
{
    support::Box *banner = support::banner(6);
    auto *choice = new support::Box([] { return support::tone(SupportTone::typeBox, 3); }, 6);
    QAbstractButton *create = createTicketButton(controller, true);
    create->setFixedWidth(375);
    ui::setLayout(
        choice,
        ui::column({support::ticketTypeSelector(controller, false), ui::gap(2), create}, 10),
        QMargins(12, 12, 12, 12));
    const QColor white = ThemeHelper::roles().onPrimary;
    ui::setLayout(
        banner,
        ui::row({ui::Item(ui::column({ui::stretch(),
                                      support::text(u"How Can You Help You"_s, 20, 600, white,
                                                    u"bannerTitle"_s),
                                      support::text(blurb, 13, 400, white, {}, 2), ui::stretch()},
                                     6))
                     .grow(1),
                 choice},
                20),
        QMargins(20, 16, 16, 16));
    return banner;
}

QWidget *faqPanel()
{
    auto *panel = new support::Box([] { return support::tone(SupportTone::card, 2); }, 6);
    panel->setObjectName(u"faqPanel"_s);
    auto *column =
        ui::column({support::text(u"Frequently Asked Questions"_s, 16, 600),
                    support::searchField(u"Search..."_s, false), support::categoryChips(false)},
                   12);
    for (const QString &question :
         {u"What Is the process refund ticket"_s, u"How do tickets get issued"_s,
          u"What Is the process refund ticket"_s})
        column->addWidget(new MyExpansionTile(question, {}));
    ui::setLayout(panel, column, QMargins(16, 14, 16, 14));
    return panel;
}

} // namespace

HelpSupportView::HelpSupportView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"helpSupportView"_s);
    ui::setLayout(
        this,
        ui::column(
            {screenLayouts([](QWidget *parent) { return new HelpSupportLargeScreenView(parent); },
                           [](QWidget *parent) { return new HelpSupportSmallScreenView(parent); })},
            0));
    if (HelpSupportController *c = helpController()) {
        connect(c, &HelpSupportController::ticketFormRequested, this,
                [this](int type) { support::showTicketForm(type, this); });
    }
}

HelpSupportLargeScreenView::HelpSupportLargeScreenView(QWidget *parent)
    : ScreenBase(u"Support"_s, parent)
{
    setObjectName(u"helpSupportLargeScreenView"_s);
    setTitleBarVisible(false);
    auto *c = controller<HelpSupportController>();
    QWidget *tickets = largeTicketPane(this);

    auto *panels =
        ui::row({ui::Item(faqPanel()).grow(2), ui::Item(support::contactPanel(false)).grow(1)}, 20);
    auto *main = ui::widget(
        ui::column({headingRow(), summaryStrip(), largeBanner(c), panels, ui::stretch()}, 20),
        QMargins(20, 20, 20, 20));
    main->setAutoFillBackground(false);
    QScrollArea *scroll = ui::scrolling(main);
    scroll->setObjectName(u"supportMain"_s);
    scroll->viewport()->setAutoFillBackground(false);

    tickets->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setBody(ui::widget(
        ui::row({ui::Item(tickets).grow(1), ui::verticalDivider(), ui::Item(scroll).grow(2)}, 0)));
}

HelpSupportSmallScreenHome::HelpSupportSmallScreenHome(QWidget *parent)
    : ScreenBase(u"Home"_s, parent)
{
    setObjectName(u"helpSupportSmallScreenHome"_s);
    setTitleBarVisible(false);
    auto *c = controller<HelpSupportController>();

    // The bar stays at the top; the tinted part of the header under it scrolls away with the
    // page, so the header collapses from 200 to the bar's 56.
    QWidget *back = support::backBox([this] { goBack(); });
    setBackControl(back);
    auto *bar = new support::Box([] { return support::tone(SupportTone::white, 1); }, 0);
    bar->setObjectName(u"homeBar"_s);
    bar->setFixedHeight(56);
    ui::setLayout(bar, ui::row({back, ui::Item(support::greeting(34, 15)).grow(1)}, 10),
                  QMargins(10, 6, 10, 6));

    auto *header = new support::Box([] { return support::tone(SupportTone::headerTint, 3); }, 0);
    header->setGradientTo([] { return support::tone(SupportTone::white, 2); });
    header->setObjectName(u"homeHeader"_s);
    header->setFixedHeight(200 - 56);
    ui::setLayout(
        header,
        ui::column({support::text(support::summaryHeading(), 18, 600, {}, u"summaryHeading"_s),
                    support::text(assist, 12, 400, ThemeHelper::roles().muted, {}, 2),
                    support::figureTiles(), ui::stretch()},
                   6),
        QMargins(12, 12, 12, 0));

    auto *panel = new support::Box(&support::accent, 6);
    panel->setObjectName(u"createTicketPanel"_s);
    const QColor white = ThemeHelper::roles().onPrimary;
    ui::setLayout(
        panel,
        ui::column({support::text(u"How Can You Help You"_s, 16, 600, white, u"bannerTitle"_s),
                    support::text(assist, 12, 400, white, {}, 2),
                    support::ticketTypeSelector(c, true), createTicketButton(c, false)},
                   10),
        QMargins(12, 14, 12, 14));

    auto *content = ui::widget(
        ui::column({header, ui::widget(ui::column({new TicketSlider, ui::gap(0), panel, ui::gap(10),
                                                   support::contactPanel(true), ui::gap(50)},
                                                  10),
                                       QMargins(10, 10, 10, 0))},
                   0));
    content->setAutoFillBackground(false);
    QScrollArea *scroll = ui::scrolling(content);
    scroll->setObjectName(u"homeScroll"_s);
    scroll->viewport()->setAutoFillBackground(false);
    setBody(ui::widget(ui::column({bar, ui::Item(scroll).grow(1)}, 0)));
}

HelpSupportSmallScreenView::HelpSupportSmallScreenView(QWidget *parent)
    : QWidget(parent)
    , m_controller(helpController())
    , m_pages(new QStackedLayout)
{
    setObjectName(u"helpSupportSmallScreenView"_s);
    m_pages->addWidget(new HelpSupportSmallScreenHome);
    m_pages->addWidget(new TicketsSmallScreenView);
    m_pages->addWidget(new FaqSmallScreenView);

    auto *bar = new support::Box([] { return support::tone(SupportTone::white, 2); }, 0);
    bar->setObjectName(u"bottomNavigation"_s);
    bar->setBorder([] { return getBorderColor(!ThemeHelper::isDark(), false); });
    bar->setFixedHeight(60);
    auto *items = ui::row({}, 0);
    const QList<QPair<QString, QString>> entries{
        {u"home"_s, u"Home"_s}, {u"ticket"_s, u"Tickets"_s}, {u"faq"_s, u"Faqs"_s}};
    for (int i = 0; i < int(entries.size()); ++i) {
        auto *item = new TapArea;
        item->setObjectName(u"nav:"_s + entries[i].second);
        item->setAccessibleName(entries[i].second);
        item->setCursor(Qt::PointingHandCursor);
        // Drawn dark (white in the dark mode) while chosen, muted otherwise.
        const auto colour = [this, i] {
            if (m_controller && m_controller->selectedPageIndex() == i)
                return ThemeHelper::isDark() ? QColor::fromRgba(SupportTone::white)
                                             : QColor::fromRgba(SupportTone::ink);
            return ThemeHelper::roles().muted;
        };
        auto *label = support::text(entries[i].second, 12, 500, {}, u"navLabel"_s);
        label->setStyle([&] {
            CustomText::Style look = label->style();
            look.align = Qt::AlignHCenter;
            return look;
        }());
        ui::setLayout(
            item,
            ui::column(
                {ui::aligned(support::icon(entries[i].first, colour, 22), Qt::AlignHCenter), label},
                2),
            QMargins(0, 6, 0, 6));
        connect(item, &TapArea::tapped, this, [this, i] {
            if (m_controller)
                m_controller->selectPage(i);
        });
        m_items.append(item);
        items->addWidget(item, 1);
    }
    ui::setLayout(bar, items);
    ui::setLayout(this, ui::column({ui::Item(m_pages).grow(1), bar}, 0));
    if (m_controller)
        connect(&m_controller->selectedPageIndex, &RxBase::changed, this,
                &HelpSupportSmallScreenView::refresh);
    refresh();
}

QWidget *HelpSupportSmallScreenView::page(int index) const
{
    return m_pages->widget(index);
}

void HelpSupportSmallScreenView::refresh()
{
    const int index = m_controller ? m_controller->selectedPageIndex() : 0;
    // The pages stay made, so the type chosen on the home page stays; what a page shows only
    // while it is on screen (an opened answer) starts again when it is left.
    if (m_pages->currentIndex() == HelpSupportController::faqs &&
        index != HelpSupportController::faqs) {
        if (auto *faq = qobject_cast<FaqSmallScreenView *>(m_pages->currentWidget()))
            faq->collapseAll();
    }
    m_pages->setCurrentIndex(index);
    for (TapArea *item : m_items) {
        item->update();
        for (QWidget *child : item->findChildren<QWidget *>())
            child->update();
    }
    // The chosen item's label follows its icon's colour.
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (auto *label = m_items[i]->findChild<CustomText *>(u"navLabel"_s)) {
            CustomText::Style look = label->style();
            look.color = i == index ? (ThemeHelper::isDark() ? QColor::fromRgba(SupportTone::white)
                                                             : QColor::fromRgba(SupportTone::ink))
                                    : ThemeHelper::roles().muted;
            label->setStyle(look);
        }
    }
}
