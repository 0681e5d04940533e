#pragma once

#include "app/core/rx.h"

#include <QList>

// The small window's pages of cards over a ledger's entries loaded whole, twenty a page from
// page 0: the ledger's and the all-in-one ledger's (ledger_aio).
namespace card_pages {

inline constexpr int size = 20;

template<typename R>
QList<R> of(const QList<R> &entries, int page)
{
    return entries.mid(qsizetype(page) * size, size);
}

// The index of the last page: forty entries are two full pages, not two and an empty third;
// no entries still make one page.
inline int last(qsizetype count)
{
    return count == 0 ? 0 : int((count + size - 1) / size) - 1;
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
