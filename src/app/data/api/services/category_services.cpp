#include "app/data/api/services/category_services.h"

#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<QList<CategoryModel>>> CategoryServices::getCategory(QString query)
{
    // The query is the caller's "key=value&key=value"; each value is encoded again on the way.
    api::Query pairs;
    for (const QString &pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype at = pair.indexOf(u'=');
        pairs.append(at < 0 ? qMakePair(pair, QString())
                            : qMakePair(pair.left(at), pair.mid(at + 1)));
    }
    co_return api::failureToast(co_await api::list<CategoryModel>(u"category"_s, std::move(pairs)));
}
