#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/custom_field_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/repair_helpers.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_job_sheet/controllers/repair_suggestion_search.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/picture_check.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString accountTypes = u"sundry-debtors,sundry-creditors"_s;
const QString emptyMessage = u"This field can't be empty"_s;

QString deviceName(const RepairDeviceModel &device)
{
    return device.name.value_or(QString());
}

QString modelName(const RepairDeviceModelModel &model)
{
    return model.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

QString notEmpty(const QString &text)
{
    return text.isEmpty() ? emptyMessage : QString();
}

// A new job sheet as the entry starts it.
JobSheetModel newJobSheet(bool withLists)
{
    JobSheetModel sheet;
    sheet.serviceType = u"Carry in"_s;
    sheet.device = RepairDeviceModel{};
    sheet.deviceModel = RepairDeviceModelModel{};
    sheet.attachments = QList<QString>{};
    if (withLists) {
        sheet.accessories = QList<job_sheet_model::Accessories>{};
        sheet.dataLines = QList<DataLine>{};
    }
    return sheet;
}

AccountModel newCustomer()
{
    AccountModel account;
    account.type = QString();
    return account;
}

QString idOf(const std::optional<QString> &id)
{
    return id.value_or(QString());
}

} // namespace

AddJobSheetController::AddJobSheetController(QObject *parent)
    : QObject(parent)
    , jobSheet(newJobSheet(true))
    , customer(newCustomer())
    , phoneController(u"Customer Phone Number"_s, rule::marked, rule::hint(u"Enter Phone"_s),
                      rule::filter(u"^\\+?\\d*"_s))
    , nameController(u"Customer Name"_s, rule::marked, rule::hint(u"Enter Name"_s))
    , serviceTypeController(u"Service type"_s, rule::marked, rule::hint(u"Service type"_s),
                            rule::choices({{u"Carry in"_s, u"Carry in"_s},
                                           {u"Pick up"_s, u"Pick up"_s},
                                           {u"On site"_s, u"On site"_s}}),
                            u"Carry in"_s)
    , deviceController(u"Device"_s, &deviceName, rule::required, rule::hint(u"Select Device"_s))
    , deviceModelController(u"Model"_s, &modelName, rule::required, rule::readOnly,
                            rule::hint(u"Select Model"_s))
    , serialNumberController(u"Serial Number / IMEI"_s, rule::hint(u"Unique Id"_s))
    , complaintController(u"Problem Reported By Customer"_s, rule::hint(u"Complaints"_s))
    , statusController(u"Status"_s, rule::marked, rule::hint(u"Select Status"_s))
    , passwordController(u"Password"_s, rule::hint(u"****"_s))
    , conditionController(u"Condition Of The Product"_s, rule::hint(u"Condition"_s))
    , servicerController(u"Servicer"_s, &userName, rule::hint(u"Select Servicer"_s))
    , advisorController(u"Advisor"_s, &userName, rule::hint(u"Select Advisor"_s))
    , commentController(u"Advice Given"_s, rule::hint(u"Observations/Advice"_s))
    , estimatedCostController(u"Estimated Cost"_s, rule::hint(u"Cost"_s), rule::unsignedDecimal())
    , deliveryDateController(u"Delivery Date"_s, rule::hint(u"Expected Delivery Date"_s),
                             rule::filter(u"^[0-9: -]*"_s), rule::maxLength(16))
    , remarksController(u"Remarks"_s, rule::hint(u"Remarks"_s))
    , accessorySerialController(u"Serial No"_s)
    , accessoryNoteController(u"Note"_s, rule::lines(5))
{
    // The serial number and the complaints are checked without the required mark.
    serialNumberController.setValidator(&notEmpty);
    complaintController.setValidator(&notEmpty);
    m_accessoryForm.add(accessorySerialController).add(accessoryNoteController);

    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(500);
    connect(&m_searchTimer, &QTimer::timeout, this,
            [this] { startTask(searchCustomers(m_searchText, ++m_searchSerial)); });
    connect(&serviceTypeController, &FieldBase::valueChanged, this, [this] {
        if (jobSheet().serviceType.value_or(QString()) != serviceTypeController())
            jobSheet.update([this](JobSheetModel &s) { s.serviceType = serviceTypeController(); });
    });
    connect(&servicerController, &FieldBase::valueChanged, this,
            [this] { servicer = servicerController().value_or(UserModel{}); });
    connect(&advisorController, &FieldBase::valueChanged, this,
            [this] { advisor = advisorController().value_or(UserModel{}); });

    openJobCard = [](const JobSheetModel &sheet) { printJobCardPdfHandler(sheet); };
    sendMessage = [](const JobSheetModel &sheet) {
        RepairHelpers::sendLocalWhatsAppMessageAddJobSheet(sheet);
    };
    ask = [](QString message) {
        return ConfirmationHelper::confirmAndRun(std::move(message),
                                                 []() -> QCoro::Task<bool> { co_return true; });
    };
    pickFileHook = [this] {
        return pickFile(u"Pictures"_s, {u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s}, context);
    };
}

AddJobSheetController::~AddJobSheetController()
{
    onClose();
}

void AddJobSheetController::onInit(const std::optional<route_args::AddJobSheet> &arguments)
{
    if (SessionState *session = SessionState::instance())
        repairSettings = session->businessSettings().repairModuleSettings;
    deviceController.setLabel(label(u"device"_s, u"Device"_s));
    deviceModelController.setLabel(label(u"deviceModel"_s, u"Model"_s));
    serialNumberController.setLabel(label(u"serialNumber"_s, u"Serial Number / IMEI"_s));
    complaintController.setLabel(
        label(u"problemReportedByCustomer"_s, u"Problem Reported By Customer"_s));
    passwordController.setLabel(label(u"password"_s, u"Password"_s));
    conditionController.setLabel(label(u"conditionOfTheProduct"_s, u"Condition Of The Product"_s));
    servicerController.setLabel(label(u"technician"_s, u"Servicer"_s));
    advisorController.setLabel(label(u"advisor"_s, u"Advisor"_s));
    commentController.setLabel(label(u"commentByTechnician"_s, u"Advice Given"_s));
    estimatedCostController.setLabel(label(u"estimatedCost"_s, u"Estimated Cost"_s));
    deliveryDateController.setLabel(label(u"expectedDeliveryDate"_s, u"Delivery Date"_s));
    remarksController.setLabel(label(u"remarks"_s, u"Remarks"_s));

    if (arguments) {
        isEdit = arguments->isEdit;
        if (arguments->onClose)
            m_onCloseCallback = arguments->onClose;
    } else {
        if (repairSettings.defaultStatus && !repairSettings.defaultStatus->isEmpty())
            statusController.load(*repairSettings.defaultStatus);
        if (SessionState *session = SessionState::instance()) {
            const QString code = session->businessSettings().generalSettings.defaultCountryCode;
            if (!code.isEmpty())
                phoneController.load(code);
        }
    }

    m_repairForm.add(phoneController)
        .add(nameController)
        .add(serviceTypeController)
        .add(deviceController)
        .add(deviceModelController)
        .add(serialNumberController)
        .add(complaintController);
    if (needsStatusChoice()) {
        ChoiceField::Choices choices;
        if (auto *statuses = Container::find<RepairStatusController>()) {
            for (const RepairStatusModel &status : statuses->repairStatusList())
                choices.append({status.name.value_or(QString()), status.name.value_or(QString())});
        }
        statusController.setChoices(std::move(choices));
        m_repairForm.add(statusController);
    }

    if (arguments && !arguments->id.isEmpty())
        startTask(getJobSheetData(arguments->id));
    if (!isEdit()) {
        if (const std::optional<VoucherSeriesModel> series = getVoucherSeriesHelper(u"Job Sheet"_s))
            voucherSeriesId = series->id.value_or(QString());
        generateDataLine();
        handleDyanmicForms();
    }
    startTask(loadInitData());
}

bool AddJobSheetController::needsStatusChoice() const
{
    return !isEdit() && statusController().isEmpty();
}

bool AddJobSheetController::isFeatureEnabledChecker(const QString &name) const
{
    return repairSettings.isFeatureEnabled(name);
}

int AddJobSheetController::getGridCount(int width)
{
    if (width >= 1950)
        return 4;
    if (width >= 1366)
        return 3;
    if (width >= 768)
        return 2;
    return 1;
}

QStringList AddJobSheetController::getPermissions(bool isEdit)
{
    return {isEdit ? u"Edit JobSheet"_s : u"Add JobSheet"_s};
}

QString AddJobSheetController::label(const QString &key, const QString &fallback) const
{
    if (!repairSettings.labels)
        return fallback;
    const boost::json::object json = codec::write(*repairSettings.labels);
    const QByteArray name = key.toUtf8();
    const boost::json::value *found = json.if_contains({name.constData(), size_t(name.size())});
    if (!found || !found->is_string() || found->as_string().empty())
        return fallback;
    const boost::json::string &text = found->as_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString AddJobSheetController::title() const
{
    return (isEdit() ? u"Edit "_s : u"Add New "_s) + label(u"jobSheet"_s, u"Job Sheet"_s);
}

QList<CustomFieldWidgetModel> AddJobSheetController::customFields(const QString &group) const
{
    return group == u"general" ? repairSettings.formFieldLines.general
                               : repairSettings.formFieldLines.additional;
}

QCoro::Task<> AddJobSheetController::loadInitData()
{
    QPointer self(this);
    auto *complaints = Container::find<RepairComplaintsController>();
    auto *conditions = Container::find<RepairConditionsController>();
    BusyGuard busy(isLoading);
    if (complaints)
        co_await complaints->getData();
    if (!self)
        co_return;
    if (conditions && Container::find<RepairConditionsController>() == conditions)
        co_await conditions->getData();
}

QCoro::Task<> AddJobSheetController::getJobSheetData(QString id)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    const api::Result<JobSheetModel> found =
        co_await RepairServices::getJobSheet(id, api::selectedLocationId());
    if (!found)
        api::failureToast(found.error(),
                          api::FailureToast::followedBy(repair_failures::jobSheetFetched));
    if (self && found)
        editModeHandler(*found);
}

void AddJobSheetController::editModeHandler(const JobSheetModel &record)
{
    JobSheetModel sheet = record;
    if (!sheet.attachments)
        sheet.attachments = QList<QString>{};
    if (!sheet.sparesUsed)
        sheet.sparesUsed = QList<SparesUsedModel>{};
    m_stored = sheet;
    jobSheet = sheet;
    isEdit = true;
    customer = sheet.customer.value_or(newCustomer());
    phoneController.load(customer().phone ? QString::number(*customer().phone) : QString());
    nameController.load(customer().name.value_or(QString()));
    serialNumberController.load(sheet.serialNumber.value_or(QString()));
    passwordController.load(sheet.password.value_or(QString()));
    complaintController.load(sheet.problemReportedByTheCustomer.value_or(QString()));
    conditionController.load(sheet.conditionOfTheProduct.value_or(QString()));
    commentController.load(sheet.commentByTechnician.value_or(QString()));
    serviceTypeController.load(sheet.serviceType.value_or(u"Carry in"_s));
    deviceController.load(sheet.device && sheet.device->id ? sheet.device : std::nullopt);
    deviceModelController.load(sheet.deviceModel && sheet.deviceModel->id ? sheet.deviceModel
                                                                          : std::nullopt);
    deviceModelController.setReadOnly(!(sheet.device && sheet.device->id));
    statusController.load(sheet.status.value_or(QString()));
    remarksController.load(sheet.remarks.value_or(QString()));
    if (sheet.servicer) {
        servicer = *sheet.servicer;
        servicerController.load(sheet.servicer);
    }
    estimatedCostController.load(QString::number(sheet.estimatedCost.value_or(0), 'f', 2));
    if (sheet.expectedDeliveryDate && sheet.expectedDeliveryDate->isValid())
        deliveryDateController.load(
            sheet.expectedDeliveryDate->dateTime().toLocalTime().toString(u"dd-MM-yyyy HH:mm"_s));
    if (sheet.voucherSeries)
        voucherSeriesId = *sheet.voucherSeries;
    if (sheet.advisor) {
        advisor = *sheet.advisor;
        advisorController.load(sheet.advisor);
    }
    dataLines = sheet.dataLines.value_or(QList<DataLine>{});
    generateDataLine();
    handleDyanmicForms();
}

void AddJobSheetController::generateDataLine()
{
    for (const CustomFieldWidgetModel &field : repairSettings.formFieldLines.general)
        addDataLineItemHandler(field, u"general"_s);
    for (const CustomFieldWidgetModel &field : repairSettings.formFieldLines.additional)
        addDataLineItemHandler(field, u"additional"_s);
    jobSheet.update([this](JobSheetModel &s) { s.dataLines = dataLines; });
}

void AddJobSheetController::addDataLineItemHandler(const CustomFieldWidgetModel &field,
                                                   const QString &group)
{
    for (DataLine &line : dataLines) {
        if (line.customFieldId == field.id) {
            line.group = group;
            line.key = field.title;
            line.sortIndex = field.sortIndex;
            return;
        }
    }
    DataLine line;
    line.customFieldId = field.id;
    line.customFieldType = field.type;
    line.key = field.title;
    line.value = field.defaultValue.value_or(QString());
    line.group = group;
    line.sortIndex = field.sortIndex;
    dataLines.append(std::move(line));
}

void AddJobSheetController::handleDyanmicForms()
{
    // Built once per opening: the screen lays the card out when this is bumped.
    if (dynamicFormsBuilt() > 0)
        return;
    if (isFeatureEnabledChecker(u"password"_s))
        m_additionalForm.add(passwordController);
    if (isFeatureEnabledChecker(u"conditionOfTheProduct"_s))
        m_additionalForm.add(conditionController);
    if (isFeatureEnabledChecker(u"technician"_s) && !isEdit())
        m_additionalForm.add(servicerController);
    if (isFeatureEnabledChecker(u"advisor"_s))
        m_additionalForm.add(advisorController);
    if (isFeatureEnabledChecker(u"commentByTechnician"_s))
        m_additionalForm.add(commentController);
    if (isFeatureEnabledChecker(u"estimatedCost"_s))
        m_additionalForm.add(estimatedCostController);
    if (isFeatureEnabledChecker(u"expectedDeliveryDate"_s))
        m_additionalForm.add(deliveryDateController);
    if (isFeatureEnabledChecker(u"remarks"_s))
        m_additionalForm.add(remarksController);
    dynamicFormsBuilt = 1;
}

void AddJobSheetController::resetHandler()
{
    isEdit = false;
    servicer = UserModel{};
    customer = newCustomer();
    jobSheet = newJobSheet(false);
    phoneController.load(QString());
    deliveryDateController.load(QString());
    serialNumberController.load(QString());
    passwordController.load(QString());
    complaintController.load(QString());
    conditionController.load(QString());
    commentController.load(QString());
    estimatedCostController.load(QString());
    servicerController.load(std::nullopt);
    deviceModelController.load(std::nullopt);
}

void AddJobSheetController::onClose()
{
    // Once however the page goes.
    const std::function<void()> callback = std::exchange(m_onCloseCallback, [] {});
    if (callback)
        callback();
}

std::optional<QDateTime> AddJobSheetController::readDeliveryDate(const QString &text)
{
    if (text.size() < 10)
        return std::nullopt;
    const QString full = text.size() == 16 ? text : text + u" 18:00"_s;
    QDateTime read = QDateTime::fromString(full, u"dd-MM-yyyy HH:mm"_s);
    if (!read.isValid())
        return std::nullopt;
    read.setTimeSpec(Qt::LocalTime);
    return read;
}

std::optional<JobSheetModel> AddJobSheetController::built(QString *refusal) const
{
    const auto refuse = [refusal](const QString &text) {
        if (refusal)
            *refusal = text;
        return std::nullopt;
    };
    // Every field shows its own complaint, so the form is checked as a whole first.
    const bool formValid = m_repairForm.validate() && m_additionalForm.validate();
    if (!formValid || !requiredCustomFieldsFilled())
        return refuse(u"Please fill in the required field"_s);
    if (phoneController().trimmed().isEmpty())
        return refuse(u"Please Enter Customer Phone Number"_s);
    const JobSheetModel &current = jobSheet();
    if (!current.device || idOf(current.device->id).isEmpty() || !current.deviceModel ||
        idOf(current.deviceModel->id).isEmpty())
        return refuse(u"Please select a device and model"_s);
    if (statusController().isEmpty())
        return refuse(u"Please select jobsheet status"_s);
    if (isEdit() && current.isInvoiced.value_or(false) &&
        !SessionState::granted({u"Modify Completed JobSheet"_s}))
        return refuse(u"You Are Not Authorized For This"_s);

    bool phoneRead = false;
    const qint64 phone = phoneController().trimmed().toLongLong(&phoneRead);
    if (!phoneRead)
        return refuse(u"Please Enter A Valid Customer Phone Number"_s);

    JobSheetModel sheet = current;
    sheet.location = api::selectedLocationId();
    AccountModel sent;
    sent.id = customer().id;
    sent.name = nameController();
    sent.phone = phone;
    sheet.customer = sent;
    if (servicer().id) {
        UserModel user;
        user.id = servicer().id;
        sheet.servicer = user;
    }
    if (advisor().id) {
        UserModel user;
        user.id = advisor().id;
        sheet.advisor = user;
    }
    const QString delivery = deliveryDateController().trimmed();
    if (!delivery.isEmpty()) {
        const std::optional<QDateTime> at = readDeliveryDate(delivery);
        if (!at)
            return refuse(u"Please Enter A Valid Delivery Date"_s);
        sheet.expectedDeliveryDate = DateTimeValue::local(*at);
    }
    sheet.serialNumber = serialNumberController();
    sheet.password = passwordController();
    sheet.problemReportedByTheCustomer = complaintController();
    sheet.conditionOfTheProduct = conditionController();
    sheet.commentByTechnician = commentController();
    sheet.status = statusController();
    const QString cost = estimatedCostController().trimmed();
    if (cost.isEmpty()) {
        sheet.estimatedCost = 0;
    } else {
        bool costRead = false;
        const double value = cost.toDouble(&costRead);
        if (!costRead || !std::isfinite(value))
            return refuse(u"Please Enter A Valid Estimated Cost"_s);
        sheet.estimatedCost = value;
    }
    sheet.voucherSeries = voucherSeriesId();
    sheet.remarks = remarksController();
    sheet.dataLines = dataLines;
    return sheet;
}

bool AddJobSheetController::requiredCustomFieldsFilled() const
{
    for (const QString &group : {u"general"_s, u"additional"_s}) {
        for (const CustomFieldWidgetModel &field : customFields(group)) {
            if (!field.isRequired || !customFieldHasInput(field.type))
                continue;
            const auto line =
                std::find_if(dataLines.cbegin(), dataLines.cend(),
                             [&field](const DataLine &l) { return l.customFieldId == field.id; });
            if (line == dataLines.cend() || line->value.value_or(QString()).trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

QByteArray AddJobSheetController::body(const JobSheetModel &sheet) const
{
    return codec::encodeBytes(codec::write(sheet));
}

QCoro::Task<bool> AddJobSheetController::addJobSheetHandler()
{
    if (isSaving())
        co_return false;
    QString refusal;
    const std::optional<JobSheetModel> sheet = built(&refusal);
    if (!sheet) {
        snackbarV2(AlertType::error, refusal);
        co_return false;
    }
    QPointer self(this);
    const bool editing = isEdit();
    BusyGuard busy(isLoading);
    BusyGuard saving(isSaving);
    const QByteArray sent = body(*sheet);
    QCoro::Task<api::Result<JobSheetModel>> sending =
        editing ? RepairServices::editJobSheet(sent) : RepairServices::addJobSheet(sent);
    const api::Result<JobSheetModel> stored = co_await std::move(sending);
    if (!stored)
        api::failureToast(stored.error(),
                          api::FailureToast::followedBy(editing ? repair_failures::jobSheetUpdated
                                                                : repair_failures::jobSheetAdded));
    if (!self || !stored)
        co_return false;
    const JobSheetModel kept = *stored;
    const std::function<void(const JobSheetModel &)> card = openJobCard;
    const std::function<void(const JobSheetModel &)> message = sendMessage;
    resetHandler();
    snackbarV2(AlertType::success, editing ? u"Updated"_s : u"Added"_s);
    // Leaving the page may take this controller with it: what follows holds only copies.
    PageStack::back();
    if (!editing && message)
        message(kept);
    if (card)
        card(kept);
    co_return true;
}

QCoro::Task<> AddJobSheetController::handlePhoneNumberSearch()
{
    const QString phone = phoneController().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter customer phone first"_s);
        co_return;
    }
    nameController = QString();
    customer = newCustomer();
    QPointer self(this);
    const api::Query query{{u"search"_s, phone}, {u"type"_s, accountTypes}};
    const api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(api::selectedLocationId(), query);
    if (!found)
        api::failureToast(found.error());
    if (!self || !found)
        co_return;
    if (!found->records.isEmpty() && found->records.first().id) {
        customer = found->records.first();
        nameController = customer().name.value_or(QString());
        if (focusService)
            focusService();
        co_return;
    }
    if (!found->records.isEmpty())
        customer = found->records.first();
    if (focusName)
        focusName();
}

void AddJobSheetController::searchCustomersHandler(const QString &text)
{
    m_searchText = text.trimmed();
    m_searchTimer.start();
}

QCoro::Task<> AddJobSheetController::searchCustomers(QString text, int serial)
{
    QPointer self(this);
    const api::Query query{{u"search"_s, text}, {u"type"_s, accountTypes}};
    const api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(api::selectedLocationId(), query);
    if (!found)
        api::failureToast(found.error());
    // A slower, earlier search never replaces the results of a later one.
    if (!self || serial != m_searchSerial || !found)
        co_return;
    // A search without hits leaves the results shown.
    if (!found->records.isEmpty())
        customers.assign(found->records);
}

void AddJobSheetController::chooseCustomer(const AccountModel &account)
{
    nameController = account.name.value_or(QString());
    phoneController = account.phone ? QString::number(*account.phone) : QString();
    customer = account;
}

QList<RepairSuggestionModel> AddJobSheetController::suggestions(const QString &type,
                                                                const QString &text) const
{
    return matchingRepairSuggestions(type, text);
}

void AddJobSheetController::addSuggestion(const QString &type, const QString &title)
{
    MultiLineField &field = type == u"complaints" ? complaintController : conditionController;
    field = field().isEmpty() ? title : field() + u","_s + title;
}

void AddJobSheetController::chooseDevice(const RepairDeviceModel &device)
{
    deviceModelController = std::nullopt;
    jobSheet.update([&device](JobSheetModel &s) {
        s.deviceModel = RepairDeviceModelModel{};
        if (s.device)
            s.device->id = device.id;
        s.checkList = QList<job_sheet_model::CheckList>{};
    });
    deviceModelController.setReadOnly(idOf(device.id).isEmpty());
    startTask(getAccessories(idOf(device.id)));
}

void AddJobSheetController::chooseModel(const RepairDeviceModelModel &model)
{
    jobSheet.update([&model](JobSheetModel &s) { s.deviceModel = model; });
    checkListInit();
}

QCoro::Task<> AddJobSheetController::getAccessories(QString deviceId)
{
    QPointer self(this);
    const api::Query query{{u"device"_s, deviceId}};
    const api::Result<QList<RepairAccessoriesModel>> found =
        co_await RepairServices::getAllAccessories(query);
    if (!found)
        api::failureToast(found.error(),
                          api::FailureToast::followedBy(repair_failures::accessoriesFetched));
    if (self && found)
        deviceAccessories.assign(*found);
}

bool AddJobSheetController::isAccessoryTicked(const QString &id) const
{
    return accessoryOf(id) != nullptr;
}

const job_sheet_model::Accessories *AddJobSheetController::accessoryOf(const QString &id) const
{
    if (!jobSheet().accessories)
        return nullptr;
    for (const job_sheet_model::Accessories &a : *jobSheet().accessories) {
        if (idOf(a.id) == id)
            return &a;
    }
    return nullptr;
}

void AddJobSheetController::selectAccessoriesHandler(bool isTicked, qsizetype index, bool isEdit)
{
    if (index < 0 || index >= deviceAccessories.size())
        return;
    const RepairAccessoriesModel master = deviceAccessories.at(index);
    const QString id = idOf(master.id);
    const bool snRequired = master.isSnRequired.value_or(false);
    if (!isEdit && isTicked) {
        jobSheet.update([&id](JobSheetModel &s) {
            if (s.accessories)
                s.accessories->removeIf(
                    [&id](const job_sheet_model::Accessories &a) { return idOf(a.id) == id; });
        });
        return;
    }
    if (!isEdit && !snRequired) {
        jobSheet.update([&master](JobSheetModel &s) {
            job_sheet_model::Accessories entry;
            entry.id = master.id;
            entry.name = master.name;
            if (!s.accessories)
                s.accessories = QList<job_sheet_model::Accessories>{};
            s.accessories->append(entry);
        });
        return;
    }
    // The side dialog: an edit prefills what the entry holds.
    const job_sheet_model::Accessories *held = isEdit ? accessoryOf(id) : nullptr;
    accessorySerialController.setRequired(snRequired);
    accessorySerialController.load(held ? held->sn.value_or(QString()) : QString());
    accessoryNoteController.load(held ? held->note.value_or(QString()) : QString());
    if (openAccessoryDialog)
        openAccessoryDialog(master.name.value_or(QString()), index, isEdit);
}

bool AddJobSheetController::saveAccessory(qsizetype index, bool isEdit)
{
    if (index < 0 || index >= deviceAccessories.size())
        return true;
    if (!m_accessoryForm.validate())
        return false;
    const RepairAccessoriesModel master = deviceAccessories.at(index);
    job_sheet_model::Accessories entry;
    entry.id = master.id;
    entry.name = master.name;
    entry.sn = accessorySerialController();
    entry.note = accessoryNoteController();
    const QString id = idOf(master.id);
    jobSheet.update([&](JobSheetModel &s) {
        if (!s.accessories)
            s.accessories = QList<job_sheet_model::Accessories>{};
        if (!isEdit) {
            s.accessories->append(entry);
            return;
        }
        for (job_sheet_model::Accessories &a : *s.accessories) {
            if (idOf(a.id) == id) {
                a = entry;
                return;
            }
        }
    });
    return true;
}

void AddJobSheetController::checkListInit()
{
    jobSheet.update([](JobSheetModel &s) {
        QList<job_sheet_model::CheckList> lines;
        if (s.deviceModel && s.deviceModel->checkList) {
            for (const QString &title : s.deviceModel->checkList->checkLines) {
                job_sheet_model::CheckList line;
                line.title = title;
                lines.append(line);
            }
        }
        s.checkList = lines;
    });
}

void AddJobSheetController::setCheckValue(int index, std::optional<bool> value)
{
    jobSheet.update([index, value](JobSheetModel &s) {
        if (s.checkList && index >= 0 && index < s.checkList->size())
            (*s.checkList)[index].value = value;
    });
}

QCoro::Task<> AddJobSheetController::pickImage()
{
    if (!pickFileHook)
        co_return;
    QPointer self(this);
    const std::optional<QString> path = co_await pickFileHook();
    if (self && path)
        co_await imageUploadHandler(*path);
}

QCoro::Task<> AddJobSheetController::imageUploadHandler(QString path)
{
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    // A picture that cannot be shown never reaches the server.
    if (!co_await picture_check::taken(this, path))
        co_return;
    const api::Result<MediaModel> stored =
        co_await RepairServices::repairImageUpload(uR"({"folder":"jobsheet"})"_s, path);
    if (!stored)
        api::failureToast(stored.error(),
                          api::FailureToast::followedBy(repair_failures::pictureUploaded));
    if (!self || !stored)
        co_return;
    const QString kept = stored->path.value_or(QString());
    jobSheet.update([&kept](JobSheetModel &s) {
        if (!s.attachments)
            s.attachments = QList<QString>{};
        s.attachments->append(kept);
    });
}

QCoro::Task<> AddJobSheetController::imageRemoveHandler(QString path)
{
    if (!ask)
        co_return;
    QPointer self(this);
    const bool yes = co_await ask(u"Are you sure want to remove this image ?"_s);
    if (!self || !yes)
        co_return;
    jobSheet.update([&path](JobSheetModel &s) {
        if (s.attachments)
            s.attachments->removeOne(path);
    });
}
