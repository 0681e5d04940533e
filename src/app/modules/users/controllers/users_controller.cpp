#include "app/modules/users/controllers/users_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/json/codec.h"
#include "app/helpers/startup_helper.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString stepName = u"Users Master"_s;

// A refused user (such as a mobile number already in use) is told in the server's words, or
// the save's own when it gives none; any other failure in the standard text.
void tellUserFailure(const api::Error &error, bool editing)
{
    if (error.kind == api::ErrorKind::refused)
        api::failureToast(error,
                          api::FailureToast::text(error.response.value_or(
                              editing ? u"User Update Failed"_s : u"User Creation Failed"_s)));
    else
        api::failureToast(error);
}

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

} // namespace

UsersController::UsersController(QObject *parent)
    : QObject(parent)
    , usersList(&AdminServices::getAllUsers)
{
    connect(&usersList.isLoading, &RxBase::changed, this, [this] {
        if (!usersList.isLoading())
            StartupHelper::setStatusHandler(stepName,
                                            usersList.error() ? u"error"_s : u"completed"_s);
    });
    connect(&usersList, &RxBase::changed, this, [this] { users.assign(usersList.get()); });
    const auto follow = [this] { shownList.assign(shownUsers()); };
    connect(&usersList, &RxBase::changed, this, follow);
    connect(&searchController, &FieldBase::valueChanged, this, follow);
    getUsers();
}

void UsersController::getUsers()
{
    StartupHelper::setStatusHandler(stepName, u"loading"_s);
    usersList.reload();
}

QList<UserModel> UsersController::shownUsers() const
{
    const QString search = searchController().trimmed();
    if (search.isEmpty())
        return usersList.get();
    QList<UserModel> shown;
    for (const UserModel &user : usersList.get()) {
        const bool byName = textOf(user.name).contains(search, Qt::CaseInsensitive);
        const bool byPhone = user.phone && QString::number(*user.phone).contains(search);
        if (byName || byPhone)
            shown.append(user);
    }
    return shown;
}

void UsersController::editModeEnableHandller(const UserModel &user)
{
    isEditMode = true;
    nameController.load(textOf(user.name));
    phoneController.load(user.phone ? QString::number(*user.phone) : QString());
    passwordController.load({});
    mailIdController.load(textOf(user.mailId));
    editUserId = textOf(user.id);
    isLoginAllowed = user.isLoginAllowed.value_or(false);
    isServiceStaff = user.isServiceStaff.value_or(false);
    isServiceAdvisor = user.isServiceAdvisor.value_or(false);
    selectedRoleId.load(user.role ? textOf(user.role->id) : QString());
    for (const LocationModel &location : user.locations.value_or(QList<LocationModel>{})) {
        MultiSelectItem item;
        item.key = textOf(location.name);
        item.value = location.id ? boost::json::value(codec::toJsonString(*location.id))
                                 : boost::json::value(nullptr);
        selectedLocations.append(item);
    }
    if (user.dpImage)
        uploadedImage = *user.dpImage;
}

void UsersController::resetForm()
{
    nameController.load({});
    phoneController.load({});
    passwordController.load({});
    mailIdController.load({});
    searchController.load({});
    isLoginAllowed = false;
    isServiceStaff = false;
    isServiceAdvisor = false;
    isEditMode = false;
    editUserId.clear();
    selectedRoleId.load({});
    selectedLocations.assign({});
    uploadedImage = MediaModel{};
    pickedImagePath = QString();
}

void UsersController::resetHandler()
{
    searchController.load({});
    getUsers();
}

QString UsersController::dialogTitle() const
{
    return isEditMode() ? u"Edit User"_s : u"Add User"_s;
}

QString UsersController::phoneRefusal(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok, 10);
    if (ok)
        return {};
    // Only digits can be typed, so a number that does not read is one beyond the largest a
    // phone can be stored as.
    return u"Phone No is too long: at most 9223372036854775807"_s;
}

QByteArray UsersController::userBody() const
{
    UserModel user;
    user.id = editUserId;
    user.userHashKey = passwordController();
    QList<LocationModel> locations;
    for (const MultiSelectItem &item : selectedLocations.get()) {
        LocationModel location;
        location.id =
            item.value.is_string() ? codec::toQString(item.value.get_string()) : QString();
        locations.append(location);
    }
    user.locations = locations;
    user.name = nameController();
    UserRoleModel role;
    role.id = selectedRoleId();
    user.role = role;
    user.isServiceStaff = isServiceStaff();
    user.isLoginAllowed = isLoginAllowed();
    user.phone = phoneController().toLongLong();
    user.mailId = mailIdController();
    user.isServiceAdvisor = isServiceAdvisor();
    user.dpImage = uploadedImage();
    boost::json::object body = codec::write(user);
    // An edit without a new password keeps the stored one: an empty key would blank it.
    if (isEditMode() && passwordController().isEmpty())
        body.erase("userHashKey");
    return codec::encodeBytes(body);
}

QCoro::Task<bool> UsersController::addUserHandler()
{
    if (phoneController().isEmpty()) {
        snackbarV2(AlertType::error, u"Phone is required"_s);
        co_return false;
    }
    if (const QString refusal = phoneRefusal(phoneController()); !refusal.isEmpty()) {
        phoneController.setError(refusal);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isSaving);
    const bool editing = isEditMode();
    const QByteArray body = userBody();
    // The task is made before its await: GCC 12 destroys what a co_await inside a conditional
    // expression gives twice.
    QCoro::Task<api::Result<boost::json::object>> sending =
        editing ? AdminServices::updateUser(body) : AdminServices::postUser(body);
    const api::Result<boost::json::object> saved = co_await std::move(sending);
    if (!saved)
        tellUserFailure(saved.error(), editing);
    if (!self || !saved)
        co_return false;
    resetForm();
    snackbarV2(AlertType::success,
               editing ? u"User Updated succesfully"_s : u"User Added succesfully"_s);
    getUsers();
    co_return true;
}

QCoro::Task<> UsersController::pickImage()
{
    if (!imagePicker)
        co_return;
    QPointer self(this);
    const std::optional<QString> path = co_await imagePicker();
    if (!self || !path)
        co_return;
    if (path->isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    // Only what the photo box says it takes: the server stores the file as it is sent.
    const QByteArray format = QImageReader::imageFormat(*path);
    if (format != "png" && format != "jpeg") {
        snackbarV2(AlertType::error, u"The photo \"%1\" is not a PNG or JPEG picture"_s.arg(
                                         QFileInfo(*path).fileName()));
        co_return;
    }
    pickedImagePath = *path;
}

QCoro::Task<> UsersController::uploadImage()
{
    if (pickedImagePath().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isUploading);
    api::Result<MediaModel> stored =
        co_await MediaFilervices::imageUpload(uR"({"folder":"orvane_users"})"_s, pickedImagePath());
    if (!stored)
        api::failureToast(stored.error(), media_failures::told());
    if (!self || !stored)
        co_return;
    uploadedImage = *stored;
    pickedImagePath = QString();
    snackbarV2(AlertType::success, u"Image Uploaded Succesfully"_s);
}

void UsersController::clearImage()
{
    uploadedImage = MediaModel{};
    pickedImagePath = QString();
}
