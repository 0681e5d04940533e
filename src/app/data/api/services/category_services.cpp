#include "app/data/api/services/category_services.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/api/services/service_reply.h"

#include <QFileInfo>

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
    return catalogue_calls::list<CategoryModel>(u"category"_s, std::move(pairs));
}

QCoro::Task<api::Result<CategoryModel>> CategoryServices::getCategoryDetails(QString id)
{
    return catalogue_calls::record<CategoryModel>(u"GET"_s,
                                                  u"category/"_s + catalogue_calls::segment(id));
}

QCoro::Task<api::Result<bool>> CategoryServices::postNewCategory(QByteArray category)
{
    return catalogue_calls::answered(u"POST"_s, u"category"_s, std::move(category),
                                     u"Category Creating Failed"_s);
}

QCoro::Task<api::Result<bool>> CategoryServices::updateCategory(QByteArray category)
{
    return catalogue_calls::answered(u"PATCH"_s, u"category"_s, std::move(category),
                                     u"Category Update Failed"_s);
}

QCoro::Task<api::Result<bool>> CategoryServices::deleteCategory(QByteArray body)
{
    // The server's own spelling of the message.
    return catalogue_calls::answered(u"DELETE"_s, u"category"_s, std::move(body),
                                     u"Category Deletef Failed"_s);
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
    if (!isImportable(filePath)) {
        snackbarV2(AlertType::error, u"Please choose a csv or xlsx file"_s);
        co_return false;
    }
    const api::Result<boost::json::object> reply = co_await catalogue_calls::upload(
        u"category/import"_s, u"theCsv"_s, std::move(filePath), QString());
    if (!reply)
        co_return reply.error();
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, u"Category Import Failed"_s);
        co_return false;
    }
    co_return true;
}
