#include "app/modules/settings/controllers/settings_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/guarded_action.h"
#include "app/session/session_state.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/snackbar.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QStringList sheetKinds{u"csv"_s, u"xlsx"_s};

} // namespace

// The server reads what it is sent: an empty file, or one this user may not read, would come
// back as a reply about rows that says nothing of the file.
QCoro::Task<std::optional<QString>> SettingsController::pickUpload(QWidget *context)
{
    QPointer self(this);
    QCoro::Task<std::optional<QString>> picking = pickFile(u"Spreadsheet"_s, sheetKinds, context);
    const std::optional<QString> path = co_await std::move(picking);
    if (!self || !path)
        co_return std::nullopt;
    const QFileInfo info(*path);
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        snackbarV2(AlertType::error, info.fileName() + u" cannot be read: "_s + file.errorString());
        co_return std::nullopt;
    }
    if (file.size() == 0) {
        snackbarV2(AlertType::error, info.fileName() + u" is empty"_s);
        co_return std::nullopt;
    }
    co_return path;
}

// Busy from "Yes" until the server has answered.
QCoro::Task<>
SettingsController::confirmedUpload(QString question, QWidget *context,
                                    std::function<QCoro::Task<api::Result<bool>>()> upload)
{
    QPointer self(this);
    QCoro::Task<bool> asking = guarded::allowed({.confirm = question, .context = context});
    const bool confirmed = co_await std::move(asking);
    if (!self || !confirmed)
        co_return;
    BusyGuard busy(isLoading);
    QCoro::Task<api::Result<bool>> sending = upload();
    const api::Result<bool> sent = co_await std::move(sending);
    if (!sent)
        api::failureToast(sent.error());
    if (self && sent && *sent)
        snackbarV2(AlertType::success, u"Success"_s);
}

QCoro::Task<> SettingsController::productExcelImport(QWidget *context)
{
    QPointer self(this);
    QCoro::Task<std::optional<QString>> picking = pickUpload(context);
    const std::optional<QString> path = co_await std::move(picking);
    if (!self || !path)
        co_return;
    boost::json::object data;
    boost::json::array locations;
    const QString location = userStateController
                                 ? userStateController->selectedLocation().id.value_or(QString())
                                 : QString();
    locations.emplace_back(codec::toJsonString(location));
    data["locations"] = std::move(locations);
    const QString sent = QString::fromUtf8(codec::encodeBytes(data));
    const QString file = *path;
    QCoro::Task<> importing =
        confirmedUpload(u"Are you sure you want to import"_s, context,
                        [file, sent] { return ProductServices::importProducts(file, sent); });
    co_await std::move(importing);
}

QCoro::Task<> SettingsController::accountExcelImport(QWidget *context)
{
    QPointer self(this);
    QCoro::Task<std::optional<QString>> picking = pickUpload(context);
    const std::optional<QString> path = co_await std::move(picking);
    if (!self || !path)
        co_return;
    const QString file = *path;
    QCoro::Task<> importing =
        confirmedUpload(u"Are you sure you want to import accounts?"_s, context,
                        [file] { return MasterServices::importAccounts(file); });
    co_await std::move(importing);
}

// The import-sales screen reads the sheet itself; it is offered by its own area.
QCoro::Task<> SettingsController::salesImport(QWidget *context)
{
    if (auto *sales = provided::find<SalesImport>())
        sales->salesImport(context);
    co_return;
}
