#include "app/modules/add_hrm_user/controllers/add_staff_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/json/record_text.h"
#include "app/utils/date_formater.h"
#include "app/widgets/picture_check.h"

#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

QString idOf(const MultiSelectItem &item)
{
    if (!item.value.is_string())
        return {};
    const boost::json::string &id = item.value.get_string();
    return QString::fromUtf8(id.data(), qsizetype(id.size()));
}

// A stored salary as the field shows it: at least one decimal place (15000 as "15000.0").
QString salaryText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

// A whole number of the phone's field: digits only, and no longer than the record holds.
QString phoneRefusal(const QString &text)
{
    if (text.isEmpty())
        return {};
    bool ok = false;
    text.toLongLong(&ok);
    return ok ? QString() : u"Enter a valid contact number"_s;
}

} // namespace

AddStaffController::AddStaffController(QObject *parent)
    : QObject(parent)
{
    QList<std::pair<QString, QString>> types;
    for (const QString &type : salaryTypes())
        types.append({type, type});
    salaryType.setChoices(types);
    active.load(true);
    phone.setValidator(phoneRefusal);
    phone2.setValidator(phoneRefusal);
    salary.setValidator([](const QString &text) {
        const QString trimmed = text.trimmed();
        bool ok = trimmed.isEmpty();
        if (!ok)
            trimmed.toDouble(&ok);
        return ok ? QString() : u"Enter a valid number"_s;
    });
    dob.setValidator([](const QString &text) {
        if (text.isEmpty() || QDate::fromString(text, u"dd-MM-yyyy"_s).isValid())
            return QString();
        return u"Enter a valid date (dd-MM-yyyy)"_s;
    });
    // The date of birth takes its "dd-MM-yyyy" shape as the digits come, however they come.
    connect(&dob, &FieldBase::valueChanged, this, [this] {
        static const DateTextFormatter mask;
        const QString text = dob();
        const int end = int(text.size());
        const TextEditValue shaped = mask.formatEditUpdate({m_dobShown, 0, 0}, {text, end, end});
        m_dobShown = shaped.text;
        if (shaped.text != text)
            dob.setValue(shaped.text);
    });
    followPickers();
}

const QStringList &AddStaffController::salaryTypes()
{
    static const QStringList types{u"Monthly"_s, u"Daily"_s, u"Hourly"_s, u"Shift"_s, u"Agent"_s};
    return types;
}

const QStringList &AddStaffController::salaryAccountTypes()
{
    static const QStringList types{u"Expenses (Direct/Mfg.)"_s, u"Expenses (Indirect/Admin.)"_s,
                                   u"Indirect Expenses"_s, u"Direct Expenses"_s,
                                   u"Misc. Expenses"_s};
    return types;
}

// A choice goes into the member at once; emptying a picker's text keeps the member's choice
// until another is made.
void AddStaffController::followPickers()
{
    connect(&department, &FieldBase::valueChanged, this, [this] {
        if (department())
            staffModel.update([this](HrmUserModel &m) { m.department = department(); });
    });
    connect(&shift, &FieldBase::valueChanged, this, [this] {
        if (shift())
            staffModel.update([this](HrmUserModel &m) { m.shift = shift(); });
    });
    connect(&salaryAccount, &FieldBase::valueChanged, this, [this] {
        if (salaryAccount())
            staffModel.update([this](HrmUserModel &m) { m.salaryAccount = salaryAccount(); });
    });
    connect(&sex, &FieldBase::valueChanged, this, [this] {
        if (!sex().isEmpty())
            staffModel.update([this](HrmUserModel &m) { m.sex = sex(); });
    });
    connect(&maritalStatus, &FieldBase::valueChanged, this, [this] {
        if (!maritalStatus().isEmpty())
            staffModel.update([this](HrmUserModel &m) { m.maritalStatus = maritalStatus(); });
    });
    connect(&salaryType, &FieldBase::valueChanged, this, [this] {
        if (!salaryType().isEmpty()) {
            salaryType.clearError();
            staffModel.update([this](HrmUserModel &m) { m.salaryType = salaryType(); });
        }
    });
    connect(&active, &FieldBase::valueChanged, this,
            [this] { staffModel.update([this](HrmUserModel &m) { m.isActive = active(); }); });
    connect(&nationalityText, &FieldBase::valueChanged, this,
            [this] { nationality.setValue(nationalityText()); });
}

void AddStaffController::setDataHandler(const HrmUserModel &record)
{
    isEditing = true;
    // A copy through the record's JSON, nested records and all: the form's changes stay off
    // the list's record until the list loads again.
    const HrmUserModel copy = hrmUserModelFromJson(codec::encodeRecord(record));
    staffModel = copy;
    salaryAccount.load(copy.salaryAccount);
    shift.load(copy.shift);
    department.load(copy.department);
    uId.load(copy.uId.value_or(QString()));
    nationalityText.load(copy.nationality.value_or(QString()));
    nationality.load(copy.nationality);
    dob.load(copy.dob.value_or(QString()));
    education.load(copy.education.value_or(QString()));
    mailId.load(copy.mailId.value_or(QString()));
    phone.load(copy.phone ? QString::number(*copy.phone) : QString());
    phone2.load(copy.phone2 ? QString::number(*copy.phone2) : QString());
    firstName.load(copy.firstName.value_or(QString()));
    lastName.load(copy.lastName.value_or(QString()));
    sex.load(copy.sex.value_or(QString()));
    maritalStatus.load(copy.maritalStatus.value_or(QString()));
    salaryType.load(copy.salaryType.value_or(QString()));
    active.load(copy.isActive.value_or(false));
    QList<MultiSelectItem> chosen;
    for (const QString &id : copy.locations) {
        MultiSelectItem item;
        item.value = boost::json::string(id.toStdString());
        chosen.append(item);
    }
    selectedLocations.assign(chosen);
    salary.load(salaryText(copy.salary.value_or(0.0)));
}

QString AddStaffController::title() const
{
    return isEditing() ? u"Edit Staff"_s : u"Add Staff"_s;
}

QString AddStaffController::uidFrom(const QString &uuidText)
{
    QString digits;
    for (const QChar ch : uuidText) {
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    }
    return digits.left(10);
}

void AddStaffController::generateUid()
{
    // A version-4 UUID holds ten decimal digits all but always; a rare one with fewer is drawn
    // again rather than given as a short id.
    QString digits;
    do {
        digits = uidFrom(QUuid::createUuid().toString(QUuid::WithoutBraces));
    } while (digits.size() < 10);
    uId.setValue(digits);
}

QCoro::Task<> AddStaffController::pickImageHandler()
{
    if (!pickImage)
        co_return;
    QPointer self(this);
    const std::optional<QString> path = co_await pickImage();
    if (self && path && !path->isEmpty())
        selectedImagePath = *path;
}

QCoro::Task<> AddStaffController::uploadImage()
{
    if (selectedImagePath().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const QString path = selectedImagePath();
    // A picture that cannot be shown never reaches the server.
    if (!co_await picture_check::taken(this, path))
        co_return;
    api::Result<MediaModel> stored =
        co_await MediaFilervices::imageUpload(uR"({"folder":"hrm_kyc"})"_s, path);
    if (!stored)
        api::failureToast(stored.error(), media_failures::told());
    if (!self || !stored)
        co_return;
    staffModel.update([&](HrmUserModel &m) { m.image = stored->path.value_or(QString()); });
    selectedImagePath = QString();
    snackbarV2(AlertType::success, u"Image Uploaded Succesfully"_s);
}

void AddStaffController::clearImage()
{
    staffModel.update([](HrmUserModel &m) { m.image = std::nullopt; });
    selectedImagePath = QString();
}

QString AddStaffController::locationId(const MultiSelectItem &item)
{
    return idOf(item);
}

std::optional<HrmUserModel> AddStaffController::built()
{
    const bool formValid = form.validate();
    const bool idValid = uIdForm.validate();
    if (!formValid || !idValid) {
        if (salaryType().isEmpty())
            salaryType.setError(u"field required"_s);
        snackbarV2(AlertType::error, u"Please fill in all * required fileds"_s);
        return std::nullopt;
    }
    HrmUserModel m = staffModel();
    if (!m.salaryType || m.salaryType->isEmpty()) {
        salaryType.setError(u"field required"_s);
        snackbarV2(AlertType::error, u"Please Select Salary Type"_s);
        return std::nullopt;
    }
    if (!m.salaryAccount || !m.salaryAccount->id || m.salaryAccount->id->isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Salary Account"_s);
        return std::nullopt;
    }
    QList<QString> locations;
    for (const MultiSelectItem &item : selectedLocations())
        locations.append(idOf(item));
    m.locations = locations;
    m.firstName = firstName();
    m.lastName = lastName();
    m.phone = phone().toLongLong();
    // An emptied alternate number is taken away, not kept from before.
    m.phone2 = phone2().isEmpty() ? std::nullopt : std::optional<qint64>(phone2().toLongLong());
    m.mailId = mailId();
    m.education = education();
    m.dob = dob();
    m.nationality = nationalityText();
    if (!uId().trimmed().isEmpty())
        m.uId = uId();
    const QString amount = salary().trimmed();
    m.salary = amount.isEmpty() ? 0.0 : amount.toDouble();
    return m;
}

QCoro::Task<bool> AddStaffController::saveHandler()
{
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while loading"_s);
        co_return false;
    }
    const std::optional<HrmUserModel> member = built();
    if (!member)
        co_return false;
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const bool editing = isEditing();
    api::Result<bool> taken = false;
    if (editing)
        taken = co_await HrmServices::updateUser(*member);
    else
        taken = co_await HrmServices::createUser(*member);
    if (!taken) {
        api::failureToast(taken.error(),
                          api::FailureToast::followedBy(editing ? hrm_failures::staffUpdated
                                                                : hrm_failures::staffCreated));
    }
    if (!self || !taken || !*taken)
        co_return false;
    snackbarV2(AlertType::success,
               editing ? u"HRM User Updated Successfully"_s : u"HRM User Created Successfully"_s);
    co_return true;
}
