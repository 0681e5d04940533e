#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/document_report/document_report_print.h"

#include "app/core/provided.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/report_filters.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/modules/sales_report/document_report/document_report_load.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace sales_report {

namespace {

QString skuText(const sale_model::ItemLine &line)
{
    QString sku = line.product ? line.product->sku.value_or(QString()) : QString();
    if (line.variationId && line.variationId->subSku && !line.variationId->subSku->isEmpty())
        sku += u"\n("_s + *line.variationId->subSku + u")"_s;
    return sku;
}

} // namespace

Report build(QList<SaleModel> documents, QStringList categoryIds, bool strict)
{
    Report report;
    categoryIds.removeAll(QString());
    document_report::FirstUse<ItemSummary> itemWise(report.itemWise);
    document_report::FirstUse<double> accountWise(report.accountWise);
    QSet<QString> accountIds;
    for (const bool returns : {false, true}) {
        for (const SaleModel &document : documents) {
            if (document.isSaleReturn != returns)
                continue;
            document_report::Totals &totals = returns ? report.returns : report.sales;
            totals.taxable += document.taxableValue;
            totals.tax += document.taxValue;
            totals.discount += document.discount;
            totals.total += document.finalTotal;
            if (!returns)
                totals.due += document.dueAmount;
            for (const sale_model::ItemLine &line :
                 document.itemLines.value_or(QList<sale_model::ItemLine>()))
                totals.quantity += line.quantity;
            if (!returns) {
                for (const TransactionModel &payment :
                     document.paymentLines.value_or(QList<TransactionModel>())) {
                    // A payment line paid into no account is left out alone.
                    if (!payment.to)
                        continue;
                    const QString id = payment.to->id.value_or(QString());
                    const QString name = payment.to->name.value_or(QString());
                    if (!accountIds.contains(id)) {
                        accountIds.insert(id);
                        report.accounts.append({id, name});
                    }
                    accountWise[name] += payment.amount.value_or(0);
                }
            }
            for (const sale_model::ItemLine &line :
                 document.itemLines.value_or(QList<sale_model::ItemLine>())) {
                if (!line.product) {
                    ++report.linesWithoutProduct;
                    continue;
                }
                if (!document_report::lineCounts(line.product, strict, categoryIds))
                    continue;
                ItemSummary &summary = itemWise[line.product->sku.value_or(QString())];
                const double quantity = line.quantity;
                const double amount = quantity * line.unitPrice;
                summary.name = line.product->name.value_or(u"N/A"_s);
                if (returns) {
                    summary.returnQty += quantity;
                    summary.returnAmount += amount;
                    continue;
                }
                summary.qty += quantity;
                summary.amount += amount;
                if (line.staff && !line.staff->isEmpty()) {
                    auto part = std::find_if(summary.staffWise.begin(), summary.staffWise.end(),
                                             [&](const auto &p) { return p.first == *line.staff; });
                    if (part == summary.staffWise.end())
                        summary.staffWise.append({*line.staff, {quantity, amount}});
                    else {
                        part->second.qty += quantity;
                        part->second.amount += amount;
                    }
                }
            }
        }
    }
    for (const SaleModel &document : documents) {
        const bool returned = document.isSaleReturn;
        for (const sale_model::ItemLine &line :
             document.itemLines.value_or(QList<sale_model::ItemLine>())) {
            if (!document_report::lineCounts(line.product, strict, categoryIds))
                continue;
            ItemRow row;
            row.voucherId = document.id.value_or(QString());
            row.productId = line.product ? line.product->id.value_or(QString()) : QString();
            row.date = document.saleDate;
            row.voucherNo = document.invoiceNo.value_or(QString());
            row.item = line.product ? line.product->name.value_or(QString()) : QString();
            row.sku = skuText(line);
            row.type = returned ? u"Return"_s : u"Sale"_s;
            row.customer =
                document.customer ? document.customer->name.value_or(QString()) : QString();
            row.unitPrice = line.unitPrice;
            row.unitTax = line.itemTax;
            row.discount = line.lineDiscountAmount * line.quantity;
            (returned ? row.qtyCr : row.qtyDr) = line.quantity;
            row.totalAmount = (returned ? -1 : 1) * line.quantity * line.unitPrice;
            row.staffId = line.staff.value_or(QString());
            row.note = line.sellLineNote;
            row.purchaseCost = line.profitData ? line.profitData->purchaseCost : 0;
            row.totalProfit = line.profitData ? line.profitData->netProfit : 0;
            report.itemRows.append(std::move(row));
        }
    }
    report.documents = std::move(documents);
    return report;
}

} // namespace sales_report

namespace {

using S = SaleModel;

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

// A return is taken off the period whole: its figures with its total, so the footers net.
double signedFigure(const S &s, double value)
{
    return s.isSaleReturn ? -value : value;
}

double quantityOf(const S &s)
{
    double quantity = 0;
    for (const sale_model::ItemLine &line : s.itemLines.value_or(QList<sale_model::ItemLine>()))
        quantity += line.quantity;
    return signedFigure(s, quantity);
}

double paidInto(const S &s, const QString &account)
{
    double paid = 0;
    for (const TransactionModel &payment : s.paymentLines.value_or(QList<TransactionModel>())) {
        if (payment.to && payment.to->id.value_or(QString()) == account)
            paid += payment.amount.value_or(0);
    }
    return signedFigure(s, paid);
}

QString dateText(const DateTimeValue &date)
{
    return date.isValid() ? date.toLocal().dateTime().toString(u"dd-MM-yyyy h:mm a"_s) : QString();
}

} // namespace

const QStringList SalesReportController::viewPermissions{u"View All Reports"_s, u"View DSR/DSEP"_s};

const QStringList SalesReportController::pdfHeaderOptions{
    u"S.No"_s,          u"Date"_s,       u"Invoice No"_s,      u"Customer"_s,
    u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s, u"Total Amount"_s,
    u"Quantity"_s};
const QStringList SalesReportController::pdfTableOptions{
    u"Sales Table"_s, u"Total Table"_s,        u"Sales Return Table"_s,
    u"Final Table"_s, u"Payment Wise Table"_s, u"Item Wise Table"_s};

SalesReportController::SalesReportController(QObject *parent)
    : SalesReportController(QDate::currentDate(), SessionState::granted({u"View Profit Loss"_s}),
                            parent)
{}

SalesReportController::SalesReportController(QDate today, bool mayShowProfit, QObject *parent)
    : CustomerReportController(today, parent)
    , KeptPrintChoices(pdfHeaderOptions, pdfTableOptions)
    , selectedStaff(u"Staff"_s, &userName, rule::hint(u"Select Staff"_s))
    , addedBy(u"Added By"_s, &userName, rule::hint(u"Select Staff"_s))
    , m_mayShowProfit(mayShowProfit)
{
    setFilterFields({selectedStaff, addedBy});
    setResetRule({.keepsPeriod = true, .reloads = true});
    selectedLocations.assign(report_filters::selectedLocation());
    showProfit = mayShowProfit;
    profitShown = mayShowProfit;
    if (const UserListSource *source = provided::find<UserListSource>()) {
        for (const UserModel &user : source->userList()())
            staffNames.insert(user.id.value_or(QString()), user.name.value_or(QString()));
    }
}

void SalesReportController::askRows()
{
    startTask(load());
}

bool SalesReportController::setShowProfit(bool on)
{
    if (!m_mayShowProfit) {
        snackbarV2(AlertType::error, notAuthorizedText.toString());
        showProfit = false;
        return false;
    }
    showProfit = on;
    return true;
}

QCoro::Task<> SalesReportController::load()
{
    QPointer self(this);
    selectedSegment = 0;
    if (!document_report::hasLocations(selectedLocations()))
        co_return;
    const quint64 ticket = m_loads.begin();
    BusyCount::Hold busy(isLoading);
    const bool profit = showProfit();
    const auto idOf = [](const auto &picked) {
        return picked ? picked->id.value_or(QString()) : QString();
    };
    SalesReportOptions options{.addedBy = idOf(addedBy()),
                               .categories = report_filters::joinedIds(selectedCategories()),
                               .locationIds = report_filters::joinedIds(selectedLocations()),
                               .paymentAccounts =
                                   report_filters::joinedIds(selectedPaymentAccounts()),
                               .query = {{u"profitReport"_s, profit ? u"true"_s : u"false"_s}}};
    QCoro::Task<api::Result<QList<SaleModel>>> asking =
        ReportsServices::getSalesReports(fromDate(), toDate(), std::nullopt, customerId(),
                                         idOf(selectedStaff()), u"All"_s, std::move(options));
    QCoro::Task<std::shared_ptr<const sales_report::Report>> loading = document_report::loaded(
        this, m_loads, ticket, std::move(asking), &sales_report::build,
        document_report::categoryIds(selectedCategories()), strictFilterMode());
    std::shared_ptr<const sales_report::Report> built = co_await std::move(loading);
    if (!self || !built)
        co_return;
    profitShown = profit;
    voucherRows.assign(built->documents);
    itemRows.assign(built->itemRows);
    report = std::move(built);
}

void SalesReportController::resetOwnFilters()
{
    CustomerReportController::resetOwnFilters();
    selectedStaff.reset();
    addedBy.reset();
    selectedCategories.clear();
    selectedPaymentAccounts.clear();
}

grid::RecordColumns<SaleModel>
SalesReportController::voucherColumns(const QList<sales_report::Account> &accounts, bool profit)
{
    using namespace report_frame;
    const QString two = document_report::twoDecimals();
    grid::RecordColumns<S> c;
    c.add(keyColumn(), [](const S &s) { return grid::gridValue(s.id.value_or(QString())); });
    c.add(document_report::serialColumn());
    c.add(document_report::dateColumn(),
          [](const S &s) { return grid::gridValue(dateText(s.saleDate)); });
    c.add(textColumn(u"Voucher No"_s, u"voucherNo"_s, 12),
          [](const S &s) { return grid::gridValue(s.invoiceNo.value_or(QString())); });
    c.add(textColumn(u"Type"_s, u"type"_s, 8),
          [](const S &s) { return grid::gridValue(s.isSaleReturn ? u"Return"_s : u"Sale"_s); });
    c.add(textColumn(u"Customer"_s, u"customer"_s, 16), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->name.value_or(QString()) : QString());
    });
    document_report::addDocumentFigures<S>(
        c, {.taxable = [](const S &s) { return signedFigure(s, s.taxableValue); },
            .tax = [](const S &s) { return signedFigure(s, s.taxValue); },
            .discount = [](const S &s) { return signedFigure(s, s.discount); },
            .total = [](const S &s) { return signedFigure(s, s.finalTotal); },
            .quantity = &quantityOf});
    for (const sales_report::Account &account : accounts) {
        const QString id = account.id;
        c.add(figureColumn(account.name, id, 12, two, true),
              [id](const S &s) { return grid::gridValue(paidInto(s, id)); });
    }
    if (profit) {
        c.add(figureColumn(u"P.Cost"_s, u"purchaseCost"_s, 10, two, true), [](const S &s) {
            return grid::gridValue(s.profitData ? s.profitData->totalPurchaseCostInc.value_or(0)
                                                : 0.0);
        });
        c.add(figureColumn(u"Total Profit"_s, u"totalProfit"_s, 10, two, true), [](const S &s) {
            return grid::gridValue(s.profitData ? s.profitData->totalNetProfit.value_or(0) : 0.0);
        });
    }
    return c;
}

grid::RecordColumns<sales_report::ItemRow> SalesReportController::itemColumns(bool profit) const
{
    using namespace report_frame;
    using R = sales_report::ItemRow;
    const QString two = document_report::twoDecimals();
    grid::RecordColumns<R> c;
    c.add(keyColumn(), [](const R &r) { return grid::gridValue(r.productId); });
    c.add(document_report::serialColumn());
    c.add(document_report::dateColumn(),
          [](const R &r) { return grid::gridValue(dateText(r.date)); });
    // The number opens its document; the rest of the row opens the product.
    c.add(document_report::voucherLinkColumn(),
          [](const R &r) { return grid::gridValue(r.voucherNo); });
    c.add(textColumn(u"Type"_s, u"type"_s, 8), [](const R &r) { return grid::gridValue(r.type); });
    c.add(textColumn(u"Customer"_s, u"customer"_s, 14),
          [](const R &r) { return grid::gridValue(r.customer); });
    c.add(textColumn(u"Item"_s, u"item"_s, 16), [](const R &r) { return grid::gridValue(r.item); });
    c.add(textColumn(u"SKU"_s, u"sku"_s, 12), [](const R &r) { return grid::gridValue(r.sku); });
    document_report::addItemFigures(c, true);
    const QHash<QString, QString> names = staffNames;
    c.add(textColumn(u"Staff"_s, u"staff"_s, 12),
          [names](const R &r) { return grid::gridValue(names.value(r.staffId)); });
    c.add(textColumn(u"Note"_s, u"sell_line_note"_s, 12),
          [](const R &r) { return grid::gridValue(r.note); });
    if (profit) {
        c.add(figureColumn(u"P.Cost"_s, u"purchaseCost"_s, 10, two, true),
              [](const R &r) { return grid::gridValue(r.purchaseCost); });
        c.add(figureColumn(u"Total Profit"_s, u"totalProfit"_s, 10, two, true),
              [](const R &r) { return grid::gridValue(r.totalProfit); });
    }
    return c;
}

report_frame::Exports SalesReportController::exportsOf(int segment)
{
    return document_report::exportsOf(u"Sales Report"_s, segment);
}
