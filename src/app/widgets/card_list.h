#pragma once

#include "app/data/api/paged_list.h"
#include "app/widgets/tile_grid.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace api {
class ListFilter;
}
class CustomDialogue;
class PaginationWidgetV2;
class ResponsiveWidget;
class ScreenBase;

// The cards of a list a small window shows, and those of a large one (medium windows too);
// `index` is the record's place on the page.
template<typename R>
struct CardMakers
{
    std::function<QWidget *(const R &record, qsizetype index)> large;
    std::function<QWidget *(const R &record, qsizetype index)> small;
};

struct CardListOptions
{
    // "Filter" in the title bar opens this list's filter panel.
    const api::ListFilter *filter = nullptr;
    // What the title bar's refresh and Retry do; the list's reload when empty.
    std::function<void()> refresh = {};
    // Cards a row from 1366 and from 768; one below.
    int largeColumns = 3;
    int mediumColumns = 2;
};

// What bindCards leaves on a card list screen. The body is the cards over the pager, in the
// arrangement of the window's width class; the list's first load shows as the screen's loading
// state, a failure with nothing to show as its error state with Retry, an empty page as its
// empty state; a later load keeps the cards under a busy layer on a large window and shows the
// loading state on a small one.
class CardListBinding : public QObject
{
    Q_OBJECT
public:
    // Makes the tiles of one arrangement follow the list; `small` picks the small cards.
    using Attach = std::function<void(TileGrid *tiles, bool small)>;

    CardListBinding(ScreenBase *screen, api::PagedListBase *list, Attach attach,
                    CardListOptions options);

    // The arrangement on screen now; null before the body first got its size.
    TileGrid *tiles() const;
    PaginationWidgetV2 *pager() const;
    CustomDialogue *openFilter();

private:
    QWidget *arrangement(int columns, bool small);
    void showState();
    void refresh();

    QPointer<ScreenBase> m_screen;
    QPointer<api::PagedListBase> m_list;
    Attach m_attach;
    CardListOptions m_options;
    ResponsiveWidget *m_body = nullptr;
};

// The one call of a card list screen: the cards follow the controller's paged list and become
// the body, with the pager under them; the title bar gets the refresh and, with a filter, the
// filter panel. Only the cards in view are built, and each is made anew from its record when the
// list changes, so a card keeps no state of its own.
//
//     bindCards(this, &c->sales,
//               CardMakers<SaleModel>{[](const SaleModel &s, qsizetype) { return new
//               SaleCardLarge(s); },
//                                     [](const SaleModel &s, qsizetype) { return new
//                                     SaleCardMobile(s); }},
//               {.filter = &c->filter, .refresh = [c] { c->refreshHandler(); }});
template<typename R>
CardListBinding *bindCards(ScreenBase *screen, api::PagedList<R> *list, CardMakers<R> makers,
                           CardListOptions options = {})
{
    const QPointer<api::PagedList<R>> guarded(list);
    auto attach = [guarded, makers = std::move(makers)](TileGrid *tiles, bool small) {
        if (!guarded)
            return;
        // Every card of one list is as tall as its first: the cards show the same lines.
        auto height = std::make_shared<int>(0);
        const auto make = small ? makers.small : makers.large;
        tiles->setRowHeight([guarded, make, height](qsizetype) {
            if (*height <= 0 && guarded && !guarded->isEmpty()) {
                QWidget *probe = make(guarded->at(0), 0);
                *height = probe->sizeHint().height();
                delete probe;
            }
            return std::max(*height, 1);
        });
        QObject::connect(guarded, &RxBase::changed, tiles, [height] { *height = 0; });
        tiles->follow<R>(
            *guarded, [make](const R &record, qsizetype index) { return make(record, index); },
            TileGrid::Rebuild::onEveryChange);
    };
    return new CardListBinding(screen, list, std::move(attach), std::move(options));
}
