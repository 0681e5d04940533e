#include "app/modules/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddJobsheetBundleController::AddJobsheetBundleController()
{
    AccountModel empty;
    empty.type = QString();
    customer = empty;
    jobSheet = freshLine();
    JobSheetBundleModel fresh;
    fresh.serviceType = u"Carry in"_s;
    bundle = fresh;
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(500);
    connect(&m_searchTimer, &QTimer::timeout, this,
            [this] { startTask(searchCustomers(m_searchText, ++m_searchSerial)); });
}

JobSheetModel AddJobsheetBundleController::freshLine()
{
    JobSheetModel line;
    line.serviceType = u"Carry in"_s;
    line.device = RepairDeviceModel{};
    line.deviceModel = RepairDeviceModelModel{};
    return line;
}

QCoro::Task<> AddJobsheetBundleController::handlePhoneNumberSearch()
{
    const QString phone = phoneController().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter customer phone first"_s);
        co_return;
    }
    nameController = QString();
    AccountModel empty;
    empty.type = QString();
    customer = empty;
    QPointer self(this);
    const api::Query query{{u"search"_s, phone}, {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    const api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(api::selectedLocationId(), query);
    if (!found)
        api::failureToast(found.error());
    if (!self || !found)
        co_return;
    if (!found->records.isEmpty())
        customer = found->records.first();
    if (!found->records.isEmpty() && found->records.first().id) {
        nameController = customer().name.value_or(QString());
        if (focusService)
            focusService();
    } else if (focusName) {
        focusName();
    }
}

void AddJobsheetBundleController::searchCustomersHandler(const QString &text)
{
    m_searchText = text.trimmed();
    m_searchTimer.start();
}

QCoro::Task<> AddJobsheetBundleController::searchCustomers(QString text, int serial)
{
    QPointer self(this);
    const api::Query query{{u"search"_s, text}, {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    const api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(api::selectedLocationId(), query);
    if (!found)
        api::failureToast(found.error());
    // A slower, earlier search never replaces the results of a later one.
    if (!self || serial != m_searchSerial || !found)
        co_return;
    if (!found->records.isEmpty())
        customers.assign(found->records);
}

QCoro::Task<> AddJobsheetBundleController::loadSuggestions()
{
    if (m_suggestionsLoaded)
        co_return;
    m_suggestionsLoaded = true;
    QPointer self(this);
    if (auto *complaints = Container::find<RepairComplaintsController>())
        co_await complaints->getData();
    if (!self)
        co_return;
    if (auto *conditions = Container::find<RepairConditionsController>())
        co_await conditions->getData();
}

void AddJobsheetBundleController::takeCustomer(const AccountModel &account)
{
    customer = account;
    nameController = account.name.value_or(QString());
    phoneController = account.phone ? QString::number(*account.phone) : QString();
}

void AddJobsheetBundleController::chooseDevice(const RepairDeviceModel &device)
{
    deviceController = device.name.value_or(QString());
    jobSheet.update([&device](JobSheetModel &line) {
        line.deviceModel = RepairDeviceModelModel{};
        RepairDeviceModel chosen = line.device.value_or(RepairDeviceModel{});
        chosen.id = device.id;
        line.device = chosen;
    });
}

void AddJobsheetBundleController::chooseModel(const RepairDeviceModelModel &model)
{
    jobSheet.update([&model](JobSheetModel &line) { line.deviceModel = model; });
    checkListInit();
}

void AddJobsheetBundleController::checkListInit()
{
    jobSheet.update([](JobSheetModel &line) {
        QList<job_sheet_model::CheckList> lines;
        const auto &model = line.deviceModel;
        if (model && model->checkList)
            for (const QString &text : model->checkList->checkLines) {
                job_sheet_model::CheckList item;
                item.title = text;
                lines.append(item);
            }
        line.checkList = lines;
    });
}

void AddJobsheetBundleController::appendSuggestion(const QString &kind, const QString &title)
{
    Rx<QString> &field = kind == u"conditions" ? conditionController : complaintController;
    field = field().isEmpty() ? title : field() + u',' + title;
}

void AddJobsheetBundleController::itemLineAddHandler()
{
    JobSheetModel line;
    line.servicer = servicer();
    RepairDeviceModel device;
    device.id = jobSheet().device ? jobSheet().device->id : std::nullopt;
    device.name = deviceController();
    line.device = device;
    line.deviceModel = jobSheet().deviceModel;
    line.serialNumber = serialNumberController();
    line.problemReportedByTheCustomer = complaintController();
    line.conditionOfTheProduct = conditionController();
    bundle.update([&line](JobSheetBundleModel &b) { b.itemLines.append(line); });
    jobSheet = freshLine();
    serialNumberController = QString();
    complaintController = QString();
    conditionController = QString();
    deviceController = QString();
    servicer = UserModel{};
}

void AddJobsheetBundleController::itemLineRemoveHandler(qsizetype index)
{
    bundle.update([index](JobSheetBundleModel &b) {
        if (index >= 0 && index < b.itemLines.size())
            b.itemLines.removeAt(index);
    });
}

bool AddJobsheetBundleController::saveHandler()
{
    if (!customer().id) {
        snackbarV2(AlertType::error, u"Please select customer"_s);
        return false;
    }
    if (bundle().itemLines.isEmpty()) {
        snackbarV2(AlertType::error, u"Please add job sheet"_s);
        return false;
    }
    // The server keeps no bundles yet: said plainly, and nothing entered is lost.
    snackbarV2(AlertType::info, u"Bundles cannot be saved yet; the job sheets entered are kept "
                                u"here"_s);
    return true;
}
