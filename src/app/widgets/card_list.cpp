#include "app/widgets/card_list.h"

#include "app/data/api/failure_toast.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_base.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int cardSpacing = 8;

} // namespace

CardListBinding::CardListBinding(ScreenBase *screen, api::PagedListBase *list, Attach attach,
                                 CardListOptions options)
    : QObject(screen)
    , m_screen(screen)
    , m_list(list)
    , m_attach(std::move(attach))
    , m_options(std::move(options))
{
    const int large = std::max(1, m_options.largeColumns);
    const int medium = std::max(1, m_options.mediumColumns);
    m_body = new ResponsiveWidget(
        [this, large](QWidget *parent) { return arrangement(large, false, parent); },
        [this, medium](QWidget *parent) { return arrangement(medium, false, parent); },
        [this](QWidget *parent) { return arrangement(1, true, parent); });
    screen->setBody(m_body);
    screen->addAction(u"Refresh"_s, u"refresh"_s, [this] { refresh(); }, {.ownButton = true});
    if (m_options.filter)
        screen->addAction(u"Filter"_s, u"filter"_s, [this] { openFilter(); }, {.ownButton = true});
    // Retry, and whoever asks the screen to refresh.
    connect(screen, &ScreenBase::refreshRequested, this, &CardListBinding::refresh);
    connect(list, &RxBase::changed, this, &CardListBinding::showState);
    connect(&list->isLoading, &RxBase::changed, this, &CardListBinding::showState);
    connect(screen, &ScreenBase::smallChanged, this, &CardListBinding::showState);
    // A list nobody has asked for yet (a screen opened by a button rather than its menu
    // entry, which reloads it first) loads now.
    list->loadOnce();
    showState();
}

QWidget *CardListBinding::arrangement(int columns, bool small, QWidget *parent)
{
    auto *view = new QWidget(parent);
    auto *tiles = new TileGrid(view);
    tiles->setObjectName(u"cardList"_s);
    // The page's colour between the cards, which are drawn on the card colour.
    tiles->viewport()->setAutoFillBackground(false);
    tiles->setAutoFillBackground(false);
    tiles->setColumns(columns);
    tiles->setSpacing(cardSpacing);
    auto *pager = new PaginationWidgetV2(view);
    pager->setObjectName(u"cardPager"_s);
    if (m_list)
        pager->follow(m_list);
    if (m_attach)
        m_attach(tiles, small);
    ui::setLayout(view, ui::column({ui::Item(tiles).grow(1), pager}, cardSpacing),
                  QMargins(cardSpacing, cardSpacing, cardSpacing, cardSpacing));
    if (!small && m_list)
        BusyOverlay::follow(view, m_list->isLoading);
    return view;
}

TileGrid *CardListBinding::tiles() const
{
    QWidget *shown = m_body ? m_body->currentWidget() : nullptr;
    return shown ? shown->findChild<TileGrid *>(u"cardList"_s) : nullptr;
}

PaginationWidgetV2 *CardListBinding::pager() const
{
    QWidget *shown = m_body ? m_body->currentWidget() : nullptr;
    return shown ? shown->findChild<PaginationWidgetV2 *>(u"cardPager"_s) : nullptr;
}

CustomDialogue *CardListBinding::openFilter()
{
    return m_options.filter ? openFilterPanel(*m_options.filter, m_screen) : nullptr;
}

void CardListBinding::showState()
{
    if (!m_screen || !m_list)
        return;
    const bool loading = m_list->isLoading();
    const bool shown = m_list->count() > 0;
    if (loading) {
        // A large window keeps the cards under its busy layer; a small one, and a list with
        // nothing to show yet, shows the loading sign in their place.
        if (!shown || m_screen->isSmall())
            m_screen->showLoading();
        return;
    }
    if (const auto &error = m_list->error(); error && !shown)
        m_screen->showError(api::failureText(*error));
    else if (m_list->hasLoaded() && !shown)
        m_screen->showEmpty();
    else
        m_screen->showContent();
}

void CardListBinding::refresh()
{
    if (m_options.refresh)
        m_options.refresh();
    else if (m_list)
        m_list->reload();
}
