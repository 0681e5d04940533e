#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Values from users or records that go into a request path or query are encoded here, so that
// "&", "/", "?" or "#" in a name can never change which resource or parameter the server sees.
namespace UrlEncode {

// Percent-encodes everything but the unreserved characters (RFC 3986).
QString component(const QString &value);
// `path` followed by "?k=v&k2=v2" with every key and value encoded; keeps insertion order.
QString withQuery(const QString &path, const QList<QPair<QString, QString>> &query);
// One key and value. Coroutines call this form: GCC 12 fails on a braced list inside a
// coroutine ("array used as initializer").
QString withQuery(const QString &path, const QString &key, const QString &value);

} // namespace UrlEncode
