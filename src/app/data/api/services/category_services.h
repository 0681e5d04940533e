#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/category_model.h"
#include "app/data/models/media_model.h"

// The product categories of the catalogue. A failure comes back untold: the screen that asked
// tells it (the picture upload, a media call, still tells its own).
class CategoryServices
{
public:
    // GET "category?<query>" ("isNested=true" for the whole tree, each category with its
    // children; none for the plain list): the reply's "data" list.
    static QCoro::Task<api::Result<QList<CategoryModel>>> getCategory(QString query = {});
    // GET "category/<id>".
    static QCoro::Task<api::Result<CategoryModel>> getCategoryDetails(QString id);
    // POST "category" and PATCH "category" with its "_id"; true once the server answered.
    static QCoro::Task<api::Result<bool>> postNewCategory(QByteArray category);
    static QCoro::Task<api::Result<bool>> updateCategory(QByteArray category);
    // DELETE "category" with the caller's body ({"_id"}); true once the server answered.
    static QCoro::Task<api::Result<bool>> deleteCategory(QByteArray body);
    // Multipart POST "files" ({"folder": "product_category"} in "data"): the stored picture
    // when the server says "success": true, else the failure (told by media_failures::told).
    static QCoro::Task<api::Result<MediaModel>> categoryImageUpload(QString data, QString filePath);
    // Multipart POST "category/import": the file as it is under "theCsv" and an empty "data".
    // False when the server says "success": false, true for any other answer. Only a csv or
    // xlsx file is sent (isImportable): another answers false before anything goes.
    static QCoro::Task<api::Result<bool>> importCategory(QString filePath);

    // The files an import takes, by their extension.
    static bool isImportable(const QString &filePath);
};
