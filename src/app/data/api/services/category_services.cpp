#include "app/data/api/services/category_services.h"

#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/api/services/service_reply.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// True once the server answered.
QCoro::Task<api::Result<bool>> answered(QString method, QByteArray body)
{
    const api::Result<boost::json::object> reply =
        co_await api::send(std::move(method), u"category"_s, std::move(body));
    if (!reply)
        co_return reply.error();
    co_return true;
}

} // namespace

QCoro::Task<api::Result<QList<CategoryModel>>> CategoryServices::getCategory(QString query)
{
    // The query is the caller's "key=value&key=value"; each value is encoded again on the way.
    api::Query pairs;
    for (const QString &pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype at = pair.indexOf(u'=');
        pairs.append(at < 0 ? qMakePair(pair, QString())
                            : qMakePair(pair.left(at), pair.mid(at + 1)));
    }
    return api::list<CategoryModel>(u"category"_s, std::move(pairs));
}

QCoro::Task<api::Result<CategoryModel>> CategoryServices::getCategoryDetails(QString id)
{
    return api::sendFor<CategoryModel>(u"GET"_s, u"category/"_s + catalogue_calls::segment(id),
                                       QByteArray());
}

QCoro::Task<api::Result<bool>> CategoryServices::postNewCategory(QByteArray category)
{
    return answered(u"POST"_s, std::move(category));
}

QCoro::Task<api::Result<bool>> CategoryServices::updateCategory(QByteArray category)
{
    return answered(u"PATCH"_s, std::move(category));
}

QCoro::Task<api::Result<bool>> CategoryServices::deleteCategory(QByteArray body)
{
    return answered(u"DELETE"_s, std::move(body));
}

QCoro::Task<api::Result<MediaModel>> CategoryServices::categoryImageUpload(QString data,
                                                                           QString filePath)
{
    return MediaFilervices::imageUpload(std::move(data), std::move(filePath));
}

bool CategoryServices::isImportable(const QString &filePath)
{
    const QString suffix = QFileInfo(filePath).suffix();
    return suffix.compare(u"csv"_s, Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"xlsx"_s, Qt::CaseInsensitive) == 0;
}

QCoro::Task<api::Result<bool>> CategoryServices::importCategory(QString filePath)
{
    if (!isImportable(filePath))
        co_return false;
    const api::Result<boost::json::object> reply = co_await ApiReq::postFormData(
        u"category/import"_s, u"theCsv"_s, std::move(filePath), QString(), u"POST"_s);
    if (!reply)
        co_return reply.error();
    co_return service_reply::isNotFalse(*reply);
}
