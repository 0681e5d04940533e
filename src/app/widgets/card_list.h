#pragma once

#include "app/data/api/paged_list.h"
#include "app/widgets/tile_grid.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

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
    // Cards that show more lines for some records (an order's items): records of one shape make
    // cards of one height, and a row is as tall as its tallest card. One card of each shape is
    // measured, once for the list's life: a shape is one height whichever records make it. Unset,
    // every card is as tall as the first measured.
    std::function<int(const R &record)> shape = {};
    // The records whose cards are shown (those the user may see); unset, every record's. The
    // page and its counters stay the server's.
    std::function<bool(const R &record)> shows = {};
    // Makes a card no longer needed show another record as one made for it would (false when
    // it cannot): a change of the list or a scroll then refills the cards it keeps and makes
    // only those it lacks. Unset, every card is made anew.
    std::function<bool(QWidget *card, const R &record, qsizetype index)> refill = {};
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
    QWidget *arrangement(int columns, bool small, QWidget *parent);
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
// filter panel. Only the cards in view are built, and each is made anew from its record (or,
// with a refill, refilled with it) when the list changes, so a card keeps no state of its own.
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
        const auto make = small ? makers.small : makers.large;
        const auto shape = makers.shape;
        // The places in the page of the records shown, in page order: every record, or those
        // that `shows` lets through.
        auto *shown = new RxList<qsizetype>(tiles);
        const auto place = [guarded, shows = makers.shows, shown] {
            QList<qsizetype> places;
            for (qsizetype i = 0; guarded && i < guarded->size(); ++i) {
                if (!shows || shows(guarded->at(i)))
                    places.append(i);
            }
            shown->assign(std::move(places));
        };
        // The measured height of each shape of card. Kept over the list's changes: a page handed
        // to the cards would otherwise build a card of every shape again only to measure it.
        auto heights = std::make_shared<std::map<int, int>>();
        const auto heightOf = [guarded, make, shape, heights](qsizetype at) {
            const R &record = guarded->at(at);
            const int key = shape ? shape(record) : 0;
            auto [known, added] = heights->try_emplace(key, 0);
            if (added) {
                QWidget *probe = make(record, at);
                known->second = probe->sizeHint().height();
                delete probe;
            }
            return known->second;
        };
        tiles->setRowHeight([guarded, heightOf, shape, shown, tiles](qsizetype row) {
            int height = 1;
            if (!guarded || shown->isEmpty())
                return height;
            // Without shapes the first card stands for them all.
            const int columns = shape ? std::max(1, tiles->columns()) : 1;
            const qsizetype first = shape ? row * columns : 0;
            for (qsizetype i = first; i < std::min(first + columns, shown->size()); ++i)
                height = std::max(height, heightOf(shown->at(i)));
            return height;
        });
        QObject::connect(guarded, &RxBase::changed, tiles, place);
        place();
        if (makers.refill)
            tiles->setRefill(
                [guarded, shown, refill = makers.refill](QWidget *card, qsizetype index) {
                    if (!guarded || index >= shown->size())
                        return false;
                    const qsizetype at = shown->at(index);
                    return at < guarded->size() && refill(card, guarded->at(at), at);
                });
        tiles->follow<qsizetype>(
            *shown,
            [guarded, make](const qsizetype &at, qsizetype) {
                return guarded && at < guarded->size() ? make(guarded->at(at), at) : nullptr;
            },
            TileGrid::Rebuild::onEveryChange);
    };
    return new CardListBinding(screen, list, std::move(attach), std::move(options));
}
