#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/card_pages.h"
#include "app/widgets/report_frame/report_frame_controller.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace sales_profit_old {

// An item line as the report reads it, its margins worked out once per load.
struct ProfitLine
{
    QString name;
    QString productId;
    double quantity = 0;
    double mrp = 0;
    double netPrice = 0;   // unit_price_exc_tax
    double grossPrice = 0; // unit_price_inc_tax
    // The variation's purchase price before tax, and with its tax; none without a variation.
    std::optional<double> costExc;
    std::optional<double> costInc;
    // quantity × (net price − cost before tax), and × (gross price − cost with tax); none
    // without a variation.
    std::optional<double> netMargin;
    std::optional<double> grossMargin;
};

// A sale (not a return) with its lines.
struct ProfitBill
{
    QString id;
    QString invoiceNo;
    DateTimeValue saleDate;
    double taxableValue = 0;
    double taxValue = 0;
    double discount = 0;
    double finalTotal = 0;
    QList<ProfitLine> lines;
};

struct Totals
{
    double taxableValue = 0;
    double taxValue = 0;
    double finalTotal = 0;
    double discount = 0;
    double purchaseCost = 0;
    double profit = 0;
};

// The bills of a reply: the returns left out, every line's cost and margins.
QList<ProfitBill> billsOf(const QList<SaleModel> &sales);
Totals totalsOf(const QList<ProfitBill> &bills);

} // namespace sales_profit_old

// "/sales-profit-report-old" (V1): the period's sales of type "Sales" for a customer and a staff
// member (none: all), their profit worked out here. Opening asks nothing; Filter asks; Reset
// empties the period, the customer and the staff without asking and keeps the page. Bills show
// 20 a page. Only the latest load applies; a failed one keeps the bills.
class SalesProfitReportOldController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit SalesProfitReportOldController(QObject *parent = nullptr);
    explicit SalesProfitReportOldController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static constexpr qsizetype billsPerPage = card_pages::size;

    PickerField<AccountModel> selectedCustomer;
    PickerField<UserModel> selectedStaff;
    // The loaded sales made into bills on a worker.
    api::RecordList<sales_profit_old::ProfitBill> bills;
    Rx<int> pageIndex{0};
    Rx<bool> isAtBottom{false};

    void getReports() override;
    api::Query query() const;

    // Worked out once per load.
    const sales_profit_old::Totals &totals() const { return m_totals; }
    QList<sales_profit_old::ProfitBill> salesPaginated() const;
    qsizetype pageCount() const;
    void nextPageHandler();
    void prevPageHandler();

protected:
    void resetOwnFilters() override;

private:
    sales_profit_old::Totals m_totals;
};
