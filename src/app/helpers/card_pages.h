#pragma once

#include "app/core/rx.h"

#include <QList>

// Pages of cards over records loaded whole, twenty a page from page 0: the ledgers' small
// windows and the sales profit reports' bills.
namespace card_pages {

inline constexpr int size = 20;

template<typename R>
QList<R> of(const QList<R> &entries, int page)
{
    return entries.mid(qsizetype(page) * size, size);
}

// How many pages `count` records fill: forty are two full pages, not two and an empty third.
inline qsizetype count(qsizetype records)
{
    return (records + size - 1) / size;
}

// The index of the last page; no records still make one page.
inline int last(qsizetype records)
{
    return records == 0 ? 0 : int(count(records)) - 1;
}

// A page on or back; nothing while the entries load, nor past either end.
inline void next(Rx<int> &page, int last, bool loading)
{
    if (!loading && page() < last)
        page = page() + 1;
}
inline void previous(Rx<int> &page, bool loading)
{
    if (!loading && page() != 0)
        page = page() - 1;
}

} // namespace card_pages
