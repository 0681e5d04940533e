#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/media_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/user_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// The users master of the signed-in business, kept from sign-in to logout: the staff pickers
// and every lookup of a user by id read its list. It also holds the user dialog's form, which
// outlives the dialog: Cancel and a granted save empty it, closing it any other way keeps it for
// the next opening.
class UsersController
    : public QObject
    , public UserListSource
{
    Q_OBJECT
public:
    explicit UsersController(QObject *parent = nullptr);

    // In server order; replaced only by a completed load, never edited by a save.
    api::RecordList<UserModel> usersList;
    // The same records, as the staff pickers and the user lookups read them.
    RxList<UserModel> users;
    const RxList<UserModel> &userList() const override { return users; }

    // A save or an upload is running (a load is the list's own isLoading).
    Rx<bool> isSaving{false};
    Rx<bool> isUploading{false};
    Rx<bool> isEditMode{false};
    QString editUserId;

    TextField nameController{QStringLiteral("Name")};
    // Digits only; what is typed is read as a signed 64-bit number when saved.
    TextField phoneController{QStringLiteral("Phone No"), rule::hint(QStringLiteral("Phone")),
                              rule::filter(QStringLiteral("[0-9]*"))};
    TextField mailIdController{QStringLiteral("Mail Id"), rule::hint(QStringLiteral("Mail Id"))};
    TextField passwordController{QStringLiteral("Password"),
                                 rule::hint(QStringLiteral("Password"))};
    TextField searchController{QStringLiteral("Search"),
                               rule::hint(QStringLiteral("Search (name or phonenumber)"))};
    FormGroup searchForm{searchController};
    Rx<bool> isLoginAllowed{false};
    Rx<bool> isServiceStaff{false};
    Rx<bool> isServiceAdvisor{false};
    // The chosen role's id; empty: none. Its choices are the business's roles.
    ChoiceField selectedRoleId{QStringLiteral("Role"),
                               rule::hint(QStringLiteral("Select User Role"))};
    FormGroup userForm{nameController, phoneController, mailIdController, passwordController,
                       selectedRoleId};
    RxList<MultiSelectItem> selectedLocations;
    Rx<QString> pickedImagePath;
    // The stored photo: an upload's record, or the edited user's own. No path: no photo.
    Rx<MediaModel> uploadedImage;

    // The platform's picture chooser (a file dialog); the view installs it. Nothing: cancelled.
    std::function<QCoro::Task<std::optional<QString>>()> imagePicker;

    // Loads the users master; the start-up step "Users Master" follows the load.
    void getUsers();
    // The users of the list whose name or phone holds the search text (all for an empty one).
    QList<UserModel> shownUsers() const;
    // The same, kept in step with the list and the search: what the small window's cards show.
    RxList<UserModel> shownList;

    // Fills the form from `user` for an edit; its locations are added to those already chosen.
    void editModeEnableHandller(const UserModel &user);
    void resetForm();
    // Empties the search and loads the list again.
    void resetHandler();
    // Adds or updates the user of the form; true when the server granted it (the form is then
    // empty, and one load follows).
    QCoro::Task<bool> addUserHandler();
    QCoro::Task<> pickImage();
    QCoro::Task<> uploadImage();
    void clearImage();

    // "Edit User" or "Add User".
    QString dialogTitle() const;
    // The user as the form makes it, as the server receives it.
    QByteArray userBody() const;
    // Why the typed phone cannot be sent; empty when it can.
    static QString phoneRefusal(const QString &text);
};
