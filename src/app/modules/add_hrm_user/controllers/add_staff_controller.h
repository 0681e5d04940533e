#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/multi_select_item.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// The staff form: one staff member, new or a copy of a stored one, so nothing of the list's or
// the details page's record changes before the server has taken the save. One controller serves
// one opening of the sheet: each opening starts from its own record, and a failed save keeps
// the sheet with everything typed. Holds no widgets: the photo is picked through `pickImage`,
// which the view sets.
class AddStaffController : public QObject
{
    Q_OBJECT
public:
    explicit AddStaffController(QObject *parent = nullptr);

    // The choices of "Salary Type", in their order.
    static const QStringList &salaryTypes();
    // The account types a salary is booked against.
    static const QStringList &salaryAccountTypes();

    BusyCount isLoading;
    Rx<bool> isEditing{false};
    // The member being edited; the pickers, the switch and the photo write into it at once.
    Rx<HrmUserModel> staffModel{HrmUserModel::fresh()};
    // A photo picked on this computer and not uploaded yet.
    Rx<QString> selectedImagePath;
    // The member's locations (value: the location's id), in the order chosen.
    RxList<MultiSelectItem> selectedLocations;

    TextField firstName{QStringLiteral("First Name"), rule::required,
                        rule::hint(QStringLiteral("Staff First Name"))};
    TextField lastName{QStringLiteral("Last Name"), rule::required,
                       rule::hint(QStringLiteral("Staff Last Name"))};
    TextField phone{QStringLiteral("Contact Number"), rule::required,
                    rule::hint(QStringLiteral("Staff Phone Number")),
                    rule::filter(QStringLiteral("^\\d*"))};
    TextField phone2{QStringLiteral("Alternate Contact Number"),
                     rule::hint(QStringLiteral("Staff Phone Number 2")),
                     rule::filter(QStringLiteral("^\\d*"))};
    PickerField<HrmDepartmentModel> department{
        QStringLiteral("Department"),
        [](const HrmDepartmentModel &d) { return d.name.value_or(QString()); }, rule::marked,
        rule::hint(QStringLiteral("Select Department"))};
    PickerField<HrmShiftModel> shift{
        QStringLiteral("Shift"), [](const HrmShiftModel &s) { return s.name.value_or(QString()); },
        rule::marked, rule::hint(QStringLiteral("Select Shift"))};
    TextField mailId{QStringLiteral("Mail ID"), rule::hint(QStringLiteral("Staff Email"))};
    TextField education{QStringLiteral("Education"),
                        rule::hint(QStringLiteral("Staff Educational Qualification"))};
    // Typed as "dd-MM-yyyy" (the view shapes it as the digits come).
    TextField dob{QStringLiteral("D.O.B"), rule::hint(QStringLiteral("Staff D.O.B")),
                  rule::filter(QStringLiteral("^[0-9-]*"))};
    PickerField<AccountModel> salaryAccount{
        QStringLiteral("Salary Account"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::marked,
        rule::hint(QStringLiteral("Select Account"))};
    // The country's name as typed or chosen among the suggestions; the picker writes into
    // `nationalityText`.
    TextField nationalityText{QStringLiteral("Nationality")};
    PickerField<QString> nationality{QStringLiteral("Nationality"),
                                     [](const QString &name) { return name; },
                                     rule::hint(QStringLiteral("Select Country"))};
    ChoiceField sex{
        QStringLiteral("Gender"), rule::marked, rule::hint(QStringLiteral("Select Staff Gender")),
        rule::choices({{QStringLiteral("Male"), QStringLiteral("Male")},
                       {QStringLiteral("Female"), QStringLiteral("Female")},
                       {QStringLiteral("Transgender"), QStringLiteral("Transgender")}})};
    ChoiceField maritalStatus{
        QStringLiteral("Marital Status"), rule::hint(QStringLiteral("Select Marital Status")),
        rule::choices({{QStringLiteral("Unmarried"), QStringLiteral("Unmarried")},
                       {QStringLiteral("Married"), QStringLiteral("Married")},
                       {QStringLiteral("Divorced"), QStringLiteral("Divorced")}})};
    TextField salary{QStringLiteral("Salary"), rule::required,
                     rule::hint(QStringLiteral("Salary Amount"))};
    // Marked rather than required: the save names a missing type itself.
    ChoiceField salaryType{QStringLiteral("Salary Type"), rule::marked,
                           rule::hint(QStringLiteral("Select Slary Type"))};
    CheckField active{QStringLiteral("Active:")};
    FormGroup form{firstName,     lastName,  phone,      phone2,        department,  shift,
                   mailId,        education, dob,        salaryAccount, nationality, sex,
                   maritalStatus, salary,    salaryType, active};

    // The staff id, beside its generate button.
    TextField uId{QStringLiteral("Unique ID"), rule::required,
                  rule::hint(QStringLiteral("Staff ID Number"))};
    FormGroup uIdForm{uId};

    // The file chooser; the view sets it.
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;

    // Loads a copy of a stored member: the form edits it and Save updates it.
    void setDataHandler(const HrmUserModel &record);
    // "Edit Staff" or "Add Staff".
    QString title() const;

    // Ten decimal digits taken from a new random UUID, in place of whatever was typed.
    void generateUid();
    static QString uidFrom(const QString &uuidText);

    QCoro::Task<> pickImageHandler();
    QCoro::Task<> uploadImage();
    void clearImage();

    // The form's fields copied into the member as the server takes it; nothing when a field
    // refuses its text (told under the field).
    std::optional<HrmUserModel> built();
    // Checks, then creates or updates the member; true when the server took it (the sheet then
    // closes). Nothing is sent while the form has a fault; a failed send keeps the form as it is.
    QCoro::Task<bool> saveHandler();

    // A location's name for the chip, or the id when the session knows no such location.
    static QString locationId(const MultiSelectItem &item);

private:
    void followPickers();

    // The date of birth as last shaped, what the mask reads a deletion against.
    QString m_dobShown;
};
