#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/account_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/user_model.h"
#include "app/modules/dsr/controllers/dsr_summaries.h"
#include "app/utils/export/styled_sheet.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <memory>

#include <QCoroTask>

// "/dsr": the sales and returns of a period (today unless chosen) at chosen locations, with
// their totals, the money received per payment account and the quantities per product. Opening
// asks nothing; the filter panel's Filter or Reset, or the small window's refresh, loads. The
// documents are decoded and summed off the UI thread; only the latest load applies, and a
// failed or unreadable one keeps the report shown.
class DsrController : public QObject
{
    Q_OBJECT
public:
    explicit DsrController(QObject *parent = nullptr);
    explicit DsrController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;
    // What a line without a product is told, once a load however many there are.
    static constexpr QStringView lineWithoutProductText =
        u"Smething is't right, Please contact support";

    // The filter panel's fields, in its order.
    PickerField<AccountModel> customerController;
    PeriodField period;
    PickerField<UserModel> staffController;
    PickerField<UserModel> addedByController;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    RxList<MultiSelectItem> selectedLocations;
    const FormGroup &filterForm() const { return m_form; }

    // Set while any load runs.
    BusyCount isLoading;
    // The last report loaded; empty until the first.
    Rx<std::shared_ptr<const dsr_summaries::Report>> report;

    // The A4 print's choices, kept while the report is open.
    RxList<QString> selectedSaleColumns;
    RxList<QString> selectedTables;
    Rx<QString> fontSizeController{QStringLiteral("7")};
    static const QStringList saleColumnOptions;
    static const QStringList tableOptions;

    // "dd-MM-yyyy", empty while the period is not set.
    QString fromDate() const;
    QString toDate() const;
    const dsr_summaries::Report &current() const;

    QCoro::Task<> getReports();
    // Clears customer, staff, added-by, categories and accounts, keeps the period and the
    // locations, and loads.
    QCoro::Task<> resetFilters();

    static grid::RecordColumns<SaleModel> getTableHead();
    static grid::RecordColumns<SaleModel> getTableHeadMobile();
    // The grid export's title and the fields its "Total:" line sums.
    static QString exportTitle() { return QStringLiteral("Sale Report"); }
    static QStringList exportTotals();

    // The report's own workbook: the headers, one row per sale, "Total:" six rows under.
    grid_export::StyledSheet workbookSheet() const;
    // "<business>-Reports.xlsx" in the helper's folder, then opened; the path, or empty after
    // the failure was shown.
    QCoro::Task<QString> exportExcel(grid::ExportHelper helper = {});

private:
    FormGroup m_form;
    quint64 m_generation = 0;
};
