#pragma once

#include "app/core/busy_count.h"
#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/modules/sales_report/document_report/document_report_choices.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QHash>
#include <QStringList>

#include <QCoroTask>

#include <memory>

namespace sales_report {

struct StaffPart
{
    double qty = 0;
    double amount = 0;
    bool operator==(const StaffPart &) const = default;
};

// What one product came to over the period: sold (and by whom), and returned.
struct ItemSummary
{
    QString name;
    double qty = 0;
    double returnQty = 0;
    double amount = 0;
    double returnAmount = 0;
    // Staff member id to their part of what was sold, in order of first sale.
    QList<std::pair<QString, StaffPart>> staffWise;
};

// A payment account the period's sales paid into: one column of the voucher grid.
struct Account
{
    QString id;
    QString name;
    bool operator==(const Account &) const = default;
};

// One row of the item-wise grid: an item line of a document.
struct ItemRow
{
    QString voucherId;
    QString productId;
    DateTimeValue date;
    QString voucherNo;
    QString item;
    QString sku;  // "SKU", a line break, "(sub-SKU)" for a variation
    QString type; // "Sale" or "Return"
    QString customer;
    double unitPrice = 0;
    double unitTax = 0;
    double discount = 0;
    double qtyDr = 0;
    double qtyCr = 0;
    double totalAmount = 0;
    QString staffId;
    QString note;
    double purchaseCost = 0;
    double totalProfit = 0;
};

struct Report
{
    QList<SaleModel> documents;
    QList<Account> accounts;
    QList<std::pair<QString, ItemSummary>> itemWise;
    QList<std::pair<QString, double>> accountWise;
    QList<ItemRow> itemRows;
    int linesWithoutProduct = 0;
    document_report::Totals sales;
    document_report::Totals returns;
};

Report build(QList<SaleModel> documents, QStringList categoryIds, bool strict);

} // namespace sales_report

// "/sales-report": the sales and returns of a period at chosen locations (today at the
// selected one at first, asked at once), by customer, staff, user, categories (strictly or not)
// and payment accounts, with the profit of each when the user may see it. Summed and turned
// into rows on a worker; only the latest load applies, a failed one keeps the report shown.
class SalesReportController
    : public CustomerReportController
    , public document_report::KeptPrintChoices
{
    Q_OBJECT
public:
    explicit SalesReportController(QObject *parent = nullptr);
    SalesReportController(QDate today, bool mayShowProfit, QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static constexpr QStringView notAuthorizedText = u"You Are Not Authorized For This";

    PickerField<UserModel> selectedStaff;
    PickerField<UserModel> addedBy;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedPaymentAccounts;
    RxList<MultiSelectItem> selectedLocations;
    Rx<bool> strictFilterMode{false};
    // "Show Profit": asked of the server and shown from the next load.
    Rx<bool> showProfit{false};
    // What the report was last loaded with: its grids' profit columns.
    Rx<bool> profitShown{false};

    Rx<int> selectedSegment{0};
    BusyCount isLoading;
    Rx<std::shared_ptr<const sales_report::Report>> report;
    RxList<SaleModel> voucherRows;
    RxList<sales_report::ItemRow> itemRows;
    // Staff id to name, for the item rows.
    QHash<QString, QString> staffNames;

    // Every choice of the A4 print, all of them ticked at first (KeptPrintChoices).
    static const QStringList pdfHeaderOptions;
    static const QStringList pdfTableOptions;

    QCoro::Task<> load();
    // Switches "Show Profit"; refused without "View Profit Loss".
    bool setShowProfit(bool on);
    void onSegmentChanged(int index) { selectedSegment = index; }

    static grid::RecordColumns<SaleModel>
    voucherColumns(const QList<sales_report::Account> &accounts, bool profit);
    grid::RecordColumns<sales_report::ItemRow> itemColumns(bool profit) const;
    static report_frame::Exports exportsOf(int segment);

protected:
    void resetOwnFilters() override;
    // The report's figures and its two lists, loaded together.
    void askRows() override;

private:
    bool m_mayShowProfit;
    document_report::LatestLoad m_loads;
};
