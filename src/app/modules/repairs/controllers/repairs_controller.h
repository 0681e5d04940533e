#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/custom_field_helper.h"
#include "app/utils/date_periods.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

// What the job-sheet list and the repair report ask and show alike: a page of job sheets for a
// query (the list's own page keys taken back out of it), the business's repair settings, the
// texts of the filters' chosen values and the users of the staff filters.
namespace job_sheet_query {
QCoro::Task<api::Result<api::Page<JobSheetModel>>> fetchPage(api::Query query);
RepairModuleSettings sessionRepairSettings();
QString accountName(const AccountModel &account);
QString userName(const UserModel &user);
QString deviceName(const RepairDeviceModel &device);
QString modelName(const RepairDeviceModelModel &model);
QString periodText(const DatePeriod::Range &range);
// The business's users a staff filter offers: those `keep` accepts, every one without it.
QList<UserModel> staff(bool (*keep)(const UserModel &));
} // namespace job_sheet_query

// "/repairs": the job sheets of the selected location, a page at a time, under the quick-access
// tab chosen (a status type or "All"), narrowed by the filter panel or searched from the bar;
// the business's captions of the job-sheet fields; and what a card does with its sheet. It
// lives as long as the route.
//
// The list's query is the filters in the server's order, then "location", "pageNo" and "limit".
// Only the latest load is shown, so a slow earlier reply never replaces a later page, and a
// failed load keeps the cards shown.
class RepairsController : public QObject
{
    Q_OBJECT
public:
    RepairsController();

    // The tabs a device that stored none shows, "All" last.
    static QStringList defaultTabs();
    // The stored tab list as the module shows it: the defaults for none, an empty list or a
    // text that is no JSON list of texts; "All" appended where it is missing.
    static QStringList tabsFrom(const std::optional<QString> &stored);
    // The choices of the tab settings: "All", then the nine status types in their order.
    static QStringList tabChoices();

    Rx<int> selectedSection{1};
    // The frame's page: 0 the dashboard, 1 the job sheets, 2 the reports, 3 the spare orders
    // (on a small window the settings hub), 4 the settings hub. The frame opens on the
    // dashboard.
    Rx<int> selectedPageIndex{0};
    RepairModuleSettings repairSettings;
    std::optional<RepairLabels> getFormLabels;
    Rx<QStringList> jobsheetsQuickAccessTabsList;
    Rx<int> selectedTabIndex{0};
    api::PagedList<JobSheetModel> jobSheets;
    Rx<int> filterCount{0};
    // The bar's search, as typed.
    TextField globalSearchController;

    // The filter panel's fields.
    TextField searchFilter;
    PickerField<AccountModel> customerFilter;
    PeriodField created;
    PickerField<RepairDeviceModel> deviceFilter;
    PickerField<RepairDeviceModelModel> deviceModelFilter;
    ChoiceField statusFilter;
    PeriodField statusDate;
    PickerField<UserModel> servicerFilter;
    PickerField<UserModel> addedByFilter;
    PickerField<UserModel> advisorFilter;
    // One line per custom field the business filters by, the typed value in `value`.
    QList<DataLine> customFieldFilters;
    const FormGroup &filterForm() const { return m_filterForm; }

    // The tabs from the device's preferences, then the first page; started by the constructor.
    QCoro::Task<> initSettings();

    // One page: the bar's search alone (isGlobalSearch, when it holds text), the filters without
    // a tab (isFilterMode) or the filters under the selected tab.
    void getJobsheetsHandler(bool isFilterMode = false, bool isGlobalSearch = false);
    // The filters' query, and the badge's count as a side effect.
    api::Query getPayload(bool isFilterMode);
    int getTabIntexForGlobalSearch() const;
    // A tab of the header: the list of that tab.
    void selectTab(int index);
    // Filter (false): the "All" tab, the list in filter mode. Reset (true): every filter
    // emptied, the badge gone; the caller reloads.
    void filterHandler(bool isReset);
    // The lines of the filterable custom fields, keeping what was typed in lines that stay.
    void generateDataLine();
    // The pager: that page and size of the list on screen.
    void getData(qint64 pageNo, qint64 limit);

    // "Are you sure you want to remove"; Yes deletes with the question open (a second Yes is
    // ignored), then "JobSheet Deleted Successfully" and the tab's list again.
    QCoro::Task<> deleteJobSheetHandler(JobSheetModel jobSheet);

    // The tab settings' Save: the running tabs become `tabs`, which are stored as a JSON list.
    QCoro::Task<bool> saveTabs(QStringList tabs);

    QList<CustomFieldWidgetModel> filterableCustomFields() const;
    // The same of any settings, general first; the job sheets' report filters by them too.
    static QList<CustomFieldWidgetModel>
    filterableCustomFields(const RepairModuleSettings &settings);
    // One line per field in `fields`: a line already there keeps its value, a new one is empty.
    static void generateDataLine(QList<DataLine> &lines,
                                 const QList<CustomFieldWidgetModel> &fields);
    // The "customFields" entries of the lines holding a value: "<id>:<value>:<type>".
    static QStringList customFieldEntries(const QList<DataLine> &lines);
    QList<CustomFieldWidgetModel> listViewEnabledCustomFields() const;
    // A field's value on a job sheet: its first data line's, "N/A" without one or a value.
    static QString customFieldValue(const JobSheetModel &jobSheet,
                                    const CustomFieldWidgetModel &field);

    // The dashboard's figures asked again (its page answers dashboardRequested).
    void getDashboardData();

    QString getRepairLabel() const;
    QString getJobSheetLabel() const;
    QString getProblemReportedByCustomerLabel() const;
    QString getDeviceLabel() const;
    QString getDeviceModelLabel() const;
    QString getSerialNumberLabel() const;
    QString getPasswordLabel() const;
    QString getProductConditionLabel() const;
    QString getCheckListLabel() const;
    QString postRepairCheckListLabel() const;
    QString getServicerLabel() const;

Q_SIGNALS:
    void dashboardRequested();

private:
    QString selectedTab() const;
    QString label(QString RepairLabels::*key, const QString &fallback) const;

    FormGroup m_filterForm;
};
