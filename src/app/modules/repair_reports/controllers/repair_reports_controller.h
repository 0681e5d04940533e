#pragma once

#include "app/core/form_field.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/custom_field_helper.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

// "/repair-reports": the location's job sheets a page at a time as the server sends them,
// narrowed by the filter panel's fields, which load only on its "Filter" or "Reset". The page
// number stays across filter changes; only the latest load is shown and a failed one keeps
// the page on screen. It lives as long as the route.
class RepairReportsController : public QObject
{
    Q_OBJECT
public:
    RepairReportsController();

    RepairModuleSettings repairSettings;
    api::PagedList<JobSheetModel> jobSheets;

    // The filter panel's fields, in the panel's order.
    TextField searchController;
    PickerField<AccountModel> customer;
    PeriodField created;
    PickerField<RepairDeviceModel> device;
    PickerField<RepairDeviceModelModel> deviceModel;
    ChoiceField typeController;
    ChoiceField statusController;
    PeriodField statusDate;
    PickerField<UserModel> servicer;
    PickerField<UserModel> addedBy;
    PickerField<UserModel> advisor;
    // One line per custom field the business filters by, the typed value in `value`.
    QList<DataLine> dataLines;
    const FormGroup &filterForm() const { return m_filterForm; }

    // "Repair Reports", or the business's repair label followed by " Reports".
    QString title() const;

    // The filters' query in the server's order, each only when set; a period only with both
    // its days.
    api::Query getPayload() const;
    // Filter (false): the page with the current filters. Reset (true): every filter emptied,
    // the custom fields' lines made afresh; the caller loads.
    void filterHandler(bool isReset);
    void generateDataLine();
    // The repair form's fields the business filters by, general first.
    QList<CustomFieldWidgetModel> filterableCustomFields() const;
    void getJobsheetsHandler();
    void getData(qint64 pageNo, qint64 limit) { jobSheets.goTo(pageNo, limit); }

    static grid::RecordColumns<JobSheetModel> columns();
    // "<name> * 2.0 => 300.0 || …" of the sheet's invoice; "N/A" without one.
    static QString invoiceItems(const JobSheetModel &sheet);
    // "<title>: true || <title>: null || …".
    static QString checkList(const JobSheetModel &sheet);

    static void openJobSheet(const JobSheetModel &sheet);
    // The sheet's invoice, when it has one with an id; nothing otherwise.
    static void openInvoice(const JobSheetModel &sheet);

private:
    FormGroup m_filterForm;
};
