#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/category_services.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/inventry/inventry_constants.h"

using namespace Qt::StringLiterals;

void InventryController::getCategorys()
{
    StartupHelper::setStatusHandler(inventry::categoriesTitle.toString(), u"loading"_s);
    categories.reload();
}

grid::RecordColumns<CategoryModel> InventryController::categoryColumns()
{
    using namespace grid::look;
    using M = CategoryModel;
    grid::RecordColumns<M> c;
    c.id(15);
    c.add({.title = u"S.No"_s,
           .field = u"sn"_s,
           .type = grid::ColumnType::number,
           .pattern = u"#,###"_s,
           .width = 15,
           .minWidth = 15,
           .frozen = true});
    c.add(u"Name"_s, &M::name, 25, frozen);
    c.add(u"Code"_s, u"code"_s, 15, &M::uId, frozen);
    c.add(u"Parent"_s, u"parentCategory"_s, 15, [](const M &category) {
        return category.parentCategory ? category.parentCategory->name.value_or(QString())
                                       : QString();
    });
    c.add(u"Description"_s, u"des"_s, 30, &M::description);
    c.actions(20, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

QCoro::Task<> InventryController::deleteCategorys(QString id)
{
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    QCoro::Task<bool> asking =
        guarded::allowed({.permission = inventry::managePermission.toString(),
                          .confirm = inventry::askDelete.toString()});
    if (!co_await std::move(asking) || !self)
        co_return;
    BusyGuard busy(isLoading);
    boost::json::object body;
    body["_id"] = id.toStdString();
    const api::Result<bool> removed =
        co_await CategoryServices::deleteCategory(QByteArray::fromStdString(codec::encode(body)));
    if (!removed)
        // The server's own spelling of the message.
        api::failureToast(removed.error(),
                          api::FailureToast::followedBy(u"Category Deletef Failed"_s));
    if (!self)
        co_return;
    if (removed)
        snackbarV2(AlertType::success, inventry::categoryDeleted.toString());
    busy.release();
    getCategorys();
}

QCoro::Task<> InventryController::importCategoriesHandler()
{
    if (!pickImportFile)
        co_return;
    QPointer self(this);
    QCoro::Task<std::optional<QString>> picking = pickImportFile();
    const std::optional<QString> file = co_await std::move(picking);
    if (!self || !file)
        co_return;
    if (!CategoryServices::isImportable(*file)) {
        snackbarV2(AlertType::error, u"Please choose a csv or xlsx file"_s);
        co_return;
    }
    QCoro::Task<bool> asking = guarded::allowed({.confirm = inventry::askImport.toString()});
    if (!co_await std::move(asking) || !self)
        co_return;
    BusyGuard busy(isLoading);
    const api::Result<bool> imported = co_await CategoryServices::importCategory(*file);
    if (!imported)
        api::failureToast(imported.error());
    else if (!*imported)
        snackbarV2(AlertType::error, u"Category Import Failed"_s);
    if (!self)
        co_return;
    busy.release();
    if (imported && *imported)
        getCategorys();
}
