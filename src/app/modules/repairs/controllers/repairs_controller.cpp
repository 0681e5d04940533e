#include "app/modules/repairs/controllers/repairs_controller.h"

#include "app/core/provided.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// The query keys the list's own page keys are taken back out of: the service adds the
// location, the page and its size after the filters, in that order.
qint64 take(api::Query &query, const QString &key, qint64 fallback)
{
    for (qsizetype i = 0; i < query.size(); ++i) {
        if (query.at(i).first == key) {
            bool ok = false;
            const qint64 value = query.at(i).second.toLongLong(&ok);
            query.removeAt(i);
            return ok ? value : fallback;
        }
    }
    return fallback;
}

} // namespace

namespace job_sheet_query {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

QString deviceName(const RepairDeviceModel &device)
{
    return device.name.value_or(QString());
}

QString modelName(const RepairDeviceModelModel &model)
{
    return model.name.value_or(QString());
}

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QList<UserModel> staff(bool (*keep)(const UserModel &))
{
    const UserListSource *source = provided::find<UserListSource>();
    QList<UserModel> users;
    if (!source)
        return users;
    for (const UserModel &user : source->userList()()) {
        if (!keep || keep(user))
            users.append(user);
    }
    return users;
}

QCoro::Task<api::Result<api::Page<JobSheetModel>>> fetchPage(api::Query query)
{
    const qint64 pageNo = take(query, u"pageNo"_s, 0);
    const qint64 limit = take(query, u"limit"_s, 25);
    return RepairServices::getJobSheets(std::move(query), api::selectedLocationId(), pageNo, limit);
}

RepairModuleSettings sessionRepairSettings()
{
    const SessionState *session = SessionState::instance();
    return session ? session->businessSettings().repairModuleSettings : RepairModuleSettings{};
}

} // namespace job_sheet_query

QStringList RepairsController::defaultTabs()
{
    return {u"In Progress"_s, u"On Hold"_s, u"Completed"_s, u"Cancelled"_s, u"Closed"_s, u"All"_s};
}

QStringList RepairsController::tabChoices()
{
    QStringList choices{u"All"_s};
    choices.append(RepairStatusController::repairStatusTypes());
    return choices;
}

QStringList RepairsController::tabsFrom(const std::optional<QString> &stored)
{
    QStringList tabs;
    if (stored) {
        const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
        // Only a list of texts is a tab list; anything else on the device is ignored whole
        // rather than half read.
        bool allTexts = document.isArray();
        for (const auto &value : document.array()) {
            if (!value.isString()) {
                allTexts = false;
                break;
            }
            tabs.append(value.toString());
        }
        if (!allTexts)
            tabs.clear();
    }
    if (tabs.isEmpty())
        return defaultTabs();
    if (!tabs.contains(u"All"_s))
        tabs.append(u"All"_s);
    return tabs;
}

RepairsController::RepairsController()
    : repairSettings(job_sheet_query::sessionRepairSettings())
    , jobSheets(&job_sheet_query::fetchPage, {})
    , globalSearchController(u"Search"_s, rule::hint(u"Search here..."_s))
    , searchFilter(u"JobSheet No"_s, rule::hint(u"Search (No)"_s))
    , customerFilter(u"Customer"_s, &job_sheet_query::accountName)
    , created(u"Added On"_s, &job_sheet_query::periodText, rule::hint(u"Select Date"_s))
    , deviceFilter(u"Device"_s, &job_sheet_query::deviceName)
    , deviceModelFilter(u"Model"_s, &job_sheet_query::modelName)
    , statusFilter(u"Status"_s, rule::hint(u"Select Status"_s))
    , statusDate(u"Date (Status)"_s, &job_sheet_query::periodText, rule::hint(u"Select Date"_s))
    , servicerFilter(u"Servicer"_s, &job_sheet_query::userName)
    , addedByFilter(u"Added By"_s, &job_sheet_query::userName)
    , advisorFilter(u"Advisor"_s, &job_sheet_query::userName)
    , m_filterForm{searchFilter, customerFilter, created,        deviceFilter,  deviceModelFilter,
                   statusFilter, statusDate,     servicerFilter, addedByFilter, advisorFilter}
{
    jobSheets.failure = api::FailureToast::followedBy(repair_failures::jobSheetsFetched);
    getFormLabels = repairSettings.labels;
    jobsheetsQuickAccessTabsList = defaultTabs();
    RepairStatusController::offerNames(statusFilter, this);
    generateDataLine();
    startTask(initSettings());
}

QCoro::Task<> RepairsController::initSettings()
{
    QPointer self(this);
    const std::optional<QString> stored =
        co_await SharedPref::readString(PrefKeys::jobsheetsQuickAccessTabsList);
    if (!self)
        co_return;
    jobsheetsQuickAccessTabsList = tabsFrom(stored);
    getJobsheetsHandler();
}

QString RepairsController::selectedTab() const
{
    const QStringList &tabs = jobsheetsQuickAccessTabsList();
    const int at = selectedTabIndex();
    return at >= 0 && at < tabs.size() ? tabs.at(at) : tabs.value(0);
}

int RepairsController::getTabIntexForGlobalSearch() const
{
    return std::max(0, int(jobsheetsQuickAccessTabsList().indexOf(u"All"_s)));
}

api::Query RepairsController::getPayload(bool isFilterMode)
{
    api::Query query;
    int count = 0;
    const auto add = [&](const QString &key, const QString &value) {
        if (value.isEmpty())
            return;
        query.append({key, value});
        ++count;
    };
    add(u"search"_s, searchFilter().trimmed());
    add(u"servicer"_s, servicerFilter.chosenId());
    add(u"status"_s, statusFilter());
    add(u"customer"_s, customerFilter.chosenId());
    add(u"deviceModel"_s, deviceModelFilter.chosenId());
    add(u"device"_s, deviceFilter.chosenId());
    if (const std::optional<DatePeriod::Range> &range = statusDate();
        range && range->start.isValid() && range->end.isValid()) {
        query.append({u"from"_s, DatePeriod::text(range->start)});
        query.append({u"to"_s, DatePeriod::text(range->end)});
        ++count;
    }
    if (!isFilterMode) {
        query.append({u"type"_s, selectedTab()});
        count = 0;
    }
    add(u"addedBy"_s, addedByFilter.chosenId());
    if (const std::optional<DatePeriod::Range> &range = created();
        range && range->start.isValid() && range->end.isValid()) {
        query.append({u"createdFrom"_s, DatePeriod::text(range->start)});
        query.append({u"createdTo"_s, DatePeriod::text(range->end)});
        ++count;
    }
    add(u"advisor"_s, advisorFilter.chosenId());
    const QStringList lines = customFieldEntries(customFieldFilters);
    count += int(lines.size());
    if (!lines.isEmpty())
        query.append({u"customFields"_s, lines.join(u',')});
    filterCount = count;
    return query;
}

void RepairsController::getJobsheetsHandler(bool isFilterMode, bool isGlobalSearch)
{
    const QString search = globalSearchController().trimmed();
    if (isGlobalSearch && !search.isEmpty()) {
        selectedTabIndex = getTabIntexForGlobalSearch();
        jobSheets.setParams({{u"search"_s, search}});
        return;
    }
    // A tab taken away while it was chosen falls back to the first.
    if (selectedTabIndex() >= jobsheetsQuickAccessTabsList().size())
        selectedTabIndex = 0;
    jobSheets.setParams(getPayload(isFilterMode), true);
}

void RepairsController::selectTab(int index)
{
    selectedTabIndex = index;
    jobSheets.setParams(getPayload(false));
}

void RepairsController::filterHandler(bool isReset)
{
    if (!isReset) {
        // A new set of filters starts at its first page.
        selectedTabIndex = getTabIntexForGlobalSearch();
        jobSheets.setParams(getPayload(true));
        return;
    }
    for (FieldBase *field : m_filterForm.fields())
        field->reset();
    customFieldFilters.clear();
    generateDataLine();
    filterCount = 0;
}

void RepairsController::generateDataLine()
{
    generateDataLine(customFieldFilters, filterableCustomFields());
}

void RepairsController::generateDataLine(QList<DataLine> &lines,
                                         const QList<CustomFieldWidgetModel> &fields)
{
    for (const CustomFieldWidgetModel &field : fields) {
        const QString id = field.id.value_or(QString());
        auto at = std::find_if(lines.begin(), lines.end(), [&id](const DataLine &line) {
            return line.customFieldId.value_or(QString()) == id;
        });
        if (at != lines.end()) {
            at->group = QString();
            at->key = field.title;
            at->sortIndex = field.sortIndex;
            continue;
        }
        DataLine line;
        line.customFieldId = id;
        line.customFieldType = field.type;
        line.key = field.title;
        line.value = QString();
        line.group = QString();
        line.sortIndex = field.sortIndex;
        lines.append(line);
    }
}

QStringList RepairsController::customFieldEntries(const QList<DataLine> &lines)
{
    QStringList entries;
    for (const DataLine &line : lines) {
        const QString value = line.value.value_or(QString());
        if (value.isEmpty())
            continue;
        entries.append(line.customFieldId.value_or(QString()) + u':' + value + u':' +
                       line.customFieldType.value_or(QString()));
    }
    return entries;
}

void RepairsController::getData(qint64 pageNo, qint64 limit)
{
    // A page move stays in the list on screen (its tab or its filters): moving to "All" would
    // show the second page of another list.
    jobSheets.goTo(pageNo, limit);
}

QCoro::Task<> RepairsController::deleteJobSheetHandler(JobSheetModel jobSheet)
{
    QPointer self(this);
    const QString id = jobSheet.id.value_or(QString());
    const auto remove = [id] { return RepairServices::deletJobSheet(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to remove"_s, .questionStays = true},
                      remove, u"JobSheet Deleted Successfully"_s,
                      api::FailureToast::followedBy(repair_failures::jobSheetDeleted));
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return;
    getJobsheetsHandler();
}

QCoro::Task<bool> RepairsController::saveTabs(QStringList tabs)
{
    QPointer self(this);
    QJsonArray list;
    for (const QString &tab : std::as_const(tabs))
        list.append(tab);
    const QString json = QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    const bool written =
        co_await SharedPref::writeString(PrefKeys::jobsheetsQuickAccessTabsList, json);
    if (!written) {
        snackbarV2(AlertType::error, u"The tabs could not be saved on this device"_s);
        co_return false;
    }
    if (self)
        jobsheetsQuickAccessTabsList = tabs;
    snackbarV2(AlertType::success, u"Saved Successfully, Please restart the app before continue"_s);
    co_return true;
}

QList<CustomFieldWidgetModel> RepairsController::filterableCustomFields() const
{
    return filterableCustomFields(repairSettings);
}

QList<CustomFieldWidgetModel>
RepairsController::filterableCustomFields(const RepairModuleSettings &settings)
{
    QList<CustomFieldWidgetModel> fields;
    for (const auto *group :
         {&settings.formFieldLines.general, &settings.formFieldLines.additional}) {
        for (const CustomFieldWidgetModel &field : *group) {
            if (field.enabledInFilterMenu)
                fields.append(field);
        }
    }
    return fields;
}

QList<CustomFieldWidgetModel> RepairsController::listViewEnabledCustomFields() const
{
    QList<CustomFieldWidgetModel> fields;
    for (const auto *group :
         {&repairSettings.formFieldLines.general, &repairSettings.formFieldLines.additional}) {
        for (const CustomFieldWidgetModel &field : *group) {
            if (field.showInListView)
                fields.append(field);
        }
    }
    return fields;
}

QString RepairsController::customFieldValue(const JobSheetModel &jobSheet,
                                            const CustomFieldWidgetModel &field)
{
    const QString id = field.id.value_or(QString());
    for (const DataLine &line : jobSheet.dataLines.value_or(QList<DataLine>{})) {
        if (line.customFieldId.value_or(QString()) == id)
            return line.value.value_or(u"N/A"_s);
    }
    return u"N/A"_s;
}

void RepairsController::getDashboardData()
{
    Q_EMIT dashboardRequested();
}

QString RepairsController::label(QString RepairLabels::*key, const QString &fallback) const
{
    // A caption the business cleared shows the built-in one.
    return getFormLabels && !((*getFormLabels).*key).isEmpty() ? (*getFormLabels).*key : fallback;
}

QString RepairsController::getRepairLabel() const
{
    return label(&RepairLabels::repair, u"Repair"_s);
}
QString RepairsController::getJobSheetLabel() const
{
    return label(&RepairLabels::jobSheet, u"Job Sheet"_s);
}
QString RepairsController::getProblemReportedByCustomerLabel() const
{
    return label(&RepairLabels::problemReportedByCustomer, u"Problem Reported By Customer"_s);
}
QString RepairsController::getDeviceLabel() const
{
    return label(&RepairLabels::device, u"Device"_s);
}
QString RepairsController::getDeviceModelLabel() const
{
    return label(&RepairLabels::deviceModel, u"Model"_s);
}
QString RepairsController::getSerialNumberLabel() const
{
    return label(&RepairLabels::serialNumber, u"Serial Number / IMEI"_s);
}
QString RepairsController::getPasswordLabel() const
{
    return label(&RepairLabels::password, u"Password"_s);
}
QString RepairsController::getProductConditionLabel() const
{
    return label(&RepairLabels::conditionOfTheProduct, u"Condition Of The Product"_s);
}
QString RepairsController::getCheckListLabel() const
{
    return label(&RepairLabels::preRepairCheckList, u"Check List"_s);
}
QString RepairsController::postRepairCheckListLabel() const
{
    return label(&RepairLabels::postRepairCheckList, u"Quality Check List"_s);
}
QString RepairsController::getServicerLabel() const
{
    return label(&RepairLabels::technician, u"Servicer"_s);
}
