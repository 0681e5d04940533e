#include "app/data/api/url_encode.h"

#include <QUrl>

QString UrlEncode::component(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString UrlEncode::withQuery(const QString &path, const QList<QPair<QString, QString>> &query)
{
    QString out = path;
    QChar separator = path.contains(u'?') ? u'&' : u'?';
    for (const auto &[key, value] : query) {
        out += separator + component(key) + u'=' + component(value);
        separator = u'&';
    }
    return out;
}

QString UrlEncode::withQuery(const QString &path, const QString &key, const QString &value)
{
    return withQuery(path, QList<QPair<QString, QString>>{{key, value}});
}
