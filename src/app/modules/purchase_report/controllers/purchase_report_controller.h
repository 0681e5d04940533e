#pragma once

#include "app/core/busy_count.h"
#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/user_model.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/modules/sales_report/document_report/document_report_choices.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

#include <QCoroTask>

#include <memory>

namespace purchase_report {

// What one product came to over the period: bought, and returned, each as bought.
struct ItemSummary
{
    QString name;
    double qty = 0;
    double returnQty = 0;
    double amount = 0;
    double returnAmount = 0;
};

// One row of the item-wise grid: an item line of a document.
struct ItemRow
{
    QString voucherId;
    QString productId;
    std::optional<DateTimeValue> date;
    QString voucherNo;
    QString item;
    QString type; // "Purchase" or "Return"
    QString supplier;
    double unitPrice = 0;
    double unitTax = 0;
    double qtyDr = 0;
    double qtyCr = 0;
    double totalAmount = 0;
};

// Everything a load derives from its documents, made on a worker.
struct Report
{
    QList<PurchaseModel> documents;
    // Payment account name to what the purchases paid into it, in order of first use.
    QList<std::pair<QString, double>> accountWise;
    // Product SKU to its summary, the purchases' products before those only returned.
    QList<std::pair<QString, ItemSummary>> itemWise;
    QList<ItemRow> itemRows;
    // Item lines that named no product: each was left out of the summaries alone.
    int linesWithoutProduct = 0;
    document_report::Totals purchases;
    document_report::Totals returns;
};

Report build(QList<PurchaseModel> documents, QStringList categoryIds, bool strict);

} // namespace purchase_report

// "/purchase-report": the purchases and purchase returns of a period at chosen locations, by
// supplier, user, categories (strictly or not) and payment accounts. Opening asks nothing;
// "Filter" loads, Reset clears the parties and lists, keeps the period, the locations and the
// strict mode, and loads. The documents are summed and their rows made on a worker; only the
// latest load applies, and a failed one keeps the report shown.
class PurchaseReportController
    : public ReportFrameController
    , public document_report::KeptPrintChoices
{
    Q_OBJECT
public:
    explicit PurchaseReportController(QObject *parent = nullptr);
    explicit PurchaseReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    PickerField<AccountModel> selectedSupplier;
    PickerField<UserModel> addedBy;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    RxList<MultiSelectItem> selectedLocations;
    Rx<bool> isStrictFilter{false};
    // Sent as "search=" when set; no control writes it, Reset clears it.
    QString search;

    // 0 "Summary", 1 "Vouchers", 2 "Item Wise".
    Rx<int> selectedSegment{0};
    BusyCount isLoading;
    // The last report loaded; empty until the first.
    Rx<std::shared_ptr<const purchase_report::Report>> report;
    // The grids' rows, made from the report.
    RxList<PurchaseModel> voucherRows;
    RxList<purchase_report::ItemRow> itemRows;

    // Every choice of the A4 print, all of them ticked at first (KeptPrintChoices).
    static const QStringList pdfHeaderOptions;
    static const QStringList pdfTableOptions;

    void getReports() override { startLoad(); }
    QCoro::Task<> load();
    // "limit=" first, then "supplier", "search", "from", "to", "addedBy" each when set, the
    // locations always, "category" and "paymentAccount" when chosen.
    api::Query getPayLoad() const;
    void onSegmentChanged(int index);

    static grid::RecordColumns<PurchaseModel> voucherColumns();
    static grid::RecordColumns<purchase_report::ItemRow> itemColumns();
    static report_frame::Exports exportsOf(int segment);

    // The pages a tapped row opens.
    static bool openVoucher(const QString &id);
    static bool openProduct(const QString &id);

protected:
    void resetOwnFilters() override;

private:
    void startLoad();
    document_report::LatestLoad m_loads;
};
