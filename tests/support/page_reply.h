#pragma once

// A server's reply of one page of a list: the records `doc(n)` of page `pageNo` (from 0) of
// `limit` out of `total`, with the counters the client pages by.

#include <QByteArray>

#include <algorithm>
#include <functional>

namespace page_reply {

inline QByteArray of(int pageNo, int limit, int total, const std::function<QByteArray(int)> &doc)
{
    QByteArray docs;
    const int first = pageNo * limit;
    for (int n = first; n < std::min(total, first + limit); ++n) {
        if (n > first)
            docs += ',';
        docs += doc(n);
    }
    return "{\"success\":true,\"data\":{\"docs\":[" + docs +
           "],\"pageNo\":" + QByteArray::number(pageNo) +
           ",\"limit\":" + QByteArray::number(limit) +
           ",\"totalDocs\":" + QByteArray::number(total) +
           ",\"totalPages\":" + QByteArray::number((total + limit - 1) / limit) + "}}";
}

} // namespace page_reply
