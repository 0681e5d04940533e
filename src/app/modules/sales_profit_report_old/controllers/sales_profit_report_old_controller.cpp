#include "app/modules/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/utils/background_process_handler.h"
#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;
using sales_profit_old::ProfitBill;
using sales_profit_old::ProfitLine;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

QCoro::Task<api::Result<QList<ProfitBill>>> loadBills(api::Query query)
{
    using report_frame::queryValue;
    const QString staff = queryValue(query, u"staff"_s);
    QCoro::Task<api::Result<QList<SaleModel>>> asking = ReportsServices::getSalesReports(
        queryValue(query, u"from"_s), queryValue(query, u"to"_s), std::nullopt,
        queryValue(query, u"customer"_s),
        staff.isEmpty() ? std::nullopt : std::optional<QString>(staff), u"Sales"_s);
    api::Result<QList<SaleModel>> reply = co_await std::move(asking);
    if (!reply)
        co_return reply.error();
    QCoro::Task<QList<ProfitBill>> making =
        BackgroundProcessHandler::run(&sales_profit_old::billsOf, std::move(*reply));
    co_return co_await std::move(making);
}

ProfitLine lineOf(const sale_model::ItemLine &item)
{
    ProfitLine line;
    if (item.product) {
        line.name = item.product->name.value_or(QString());
        line.productId = item.product->id.value_or(QString());
    }
    line.quantity = item.quantity;
    line.mrp = item.unitMrp;
    line.netPrice = item.unitPriceExcTax;
    line.grossPrice = item.unitPriceIncTax;
    // A line sold without a variation has no purchase price to set against it: its cost is not
    // known, not nothing, so it shows no margin and stays out of the margin totals.
    if (item.variationId) {
        const double exc = item.variationId->purchasePriceExc.value_or(0);
        const double inc = exc + item.variationId->purchasePriceTax.value_or(0);
        line.costExc = exc;
        line.costInc = inc;
        line.netMargin = line.quantity * line.netPrice - line.quantity * exc;
        line.grossMargin = line.quantity * line.grossPrice - line.quantity * inc;
    }
    return line;
}

} // namespace

QList<ProfitBill> sales_profit_old::billsOf(const QList<SaleModel> &sales)
{
    QList<ProfitBill> bills;
    for (const SaleModel &sale : sales) {
        if (sale.isSaleReturn)
            continue;
        ProfitBill bill{.id = sale.id.value_or(QString()),
                        .invoiceNo = sale.invoiceNo.value_or(QString()),
                        .saleDate = sale.saleDate,
                        .taxableValue = sale.taxableValue,
                        .taxValue = sale.taxValue,
                        .discount = sale.discount,
                        .finalTotal = sale.finalTotal};
        if (sale.itemLines)
            for (const sale_model::ItemLine &item : *sale.itemLines)
                bill.lines.append(lineOf(item));
        bills.append(std::move(bill));
    }
    return bills;
}

sales_profit_old::Totals sales_profit_old::totalsOf(const QList<ProfitBill> &bills)
{
    Totals t;
    for (const ProfitBill &bill : bills) {
        t.taxableValue += bill.taxableValue;
        t.taxValue += bill.taxValue;
        t.finalTotal += bill.finalTotal;
        t.discount += bill.discount;
        for (const ProfitLine &line : bill.lines) {
            if (!line.costExc)
                continue;
            t.purchaseCost += line.quantity * *line.costExc;
            t.profit += *line.netMargin;
        }
    }
    return t;
}

const QStringList SalesProfitReportOldController::viewPermissions{u"View All Reports"_s};

SalesProfitReportOldController::SalesProfitReportOldController(QObject *parent)
    : SalesProfitReportOldController(QDate::currentDate(), parent)
{}

SalesProfitReportOldController::SalesProfitReportOldController(QDate today, QObject *parent)
    : ReportFrameController(today, parent)
    , selectedCustomer(u"Customer"_s, &accountName)
    , selectedStaff(u"Staff"_s, &userName)
    , bills(&loadBills, api::FailureToast::on())
{
    setFilterForm(FormGroup{selectedCustomer, period, selectedStaff});
    setResetRule({.emptiesPeriod = true});
    // Made once per load (the list tells a failure itself).
    connect(&bills, &RxBase::changed, this,
            [this] { m_totals = sales_profit_old::totalsOf(bills.get()); });
}

api::Query SalesProfitReportOldController::query() const
{
    api::Query q{
        {u"from"_s, fromDate()}, {u"to"_s, toDate()}, {u"customer"_s, selectedCustomer.chosenId()}};
    const auto &staff = selectedStaff();
    if (staff && staff->id && !staff->id->isEmpty())
        q.append({u"staff"_s, *staff->id});
    return q;
}

void SalesProfitReportOldController::getReports()
{
    bills.setParams(query(), true);
}

QList<ProfitBill> SalesProfitReportOldController::salesPaginated() const
{
    return card_pages::of(bills.get(), pageIndex());
}

qsizetype SalesProfitReportOldController::pageCount() const
{
    return card_pages::count(bills.size());
}

void SalesProfitReportOldController::nextPageHandler()
{
    card_pages::next(pageIndex, card_pages::last(bills.size()), bills.isLoading());
}

void SalesProfitReportOldController::prevPageHandler()
{
    card_pages::previous(pageIndex, bills.isLoading());
}

void SalesProfitReportOldController::resetOwnFilters()
{
    selectedCustomer.reset();
    selectedStaff.reset();
}
