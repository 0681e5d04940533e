#include "app/modules/dsr/controllers/dsr_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/reports_services.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/report_filters.h"
#include "app/theme/theme_helper.h"
#include "app/utils/date_periods.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QString joined(const QList<MultiSelectItem> &items)
{
    return report_filters::joinedIds(items);
}

const dsr_summaries::Report &emptyReport()
{
    static const dsr_summaries::Report none;
    return none;
}

QString saleDateText(const SaleModel &sale, const QString &format)
{
    return sale.saleDate.isValid() ? sale.saleDate.toLocal().dateTime().toString(format)
                                   : QString();
}

} // namespace

const QStringList DsrController::viewPermissions{u"View All Reports"_s, u"View DSR/DSEP"_s};

const QStringList DsrController::saleColumnOptions{
    u"S.No"_s,          u"Date"_s,       u"Invoice No"_s,      u"Customer"_s,
    u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s, u"Total Amount"_s,
    u"Quantity"_s};

const QStringList DsrController::tableOptions{u"Sales Table"_s,        u"Total Table"_s,
                                              u"Sale Return Table"_s,  u"Final Table"_s,
                                              u"Payment Wise Table"_s, u"Item Wise Table"_s};

DsrController::DsrController(QObject *parent)
    : DsrController(QDate::currentDate(), parent)
{}

DsrController::DsrController(QDate today, QObject *parent)
    : QObject(parent)
    , customerController(u"Customer"_s, &accountName)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , staffController(u"Staff"_s, &userName, rule::hint(u"Select Staff"_s))
    , addedByController(u"Added By"_s, &userName, rule::hint(u"Select Staff"_s))
    , m_form{customerController, period, staffController, addedByController}
{
    period = DatePeriod::Range{today, today};
    selectedLocations.assign(report_filters::userLocations());
    selectedSaleColumns.assign(saleColumnOptions);
    selectedTables.assign(tableOptions);
}

QString DsrController::fromDate() const
{
    const auto &range = period();
    return range ? DatePeriod::text(range->start) : QString();
}

QString DsrController::toDate() const
{
    const auto &range = period();
    return range ? DatePeriod::text(range->end) : QString();
}

const dsr_summaries::Report &DsrController::current() const
{
    return report() ? *report() : emptyReport();
}

QCoro::Task<> DsrController::getReports()
{
    QPointer self(this);
    const quint64 generation = ++m_generation;
    BusyCount::Hold busy(isLoading);
    const auto idOf = [](const auto &picked) {
        return picked ? picked->id.value_or(QString()) : QString();
    };
    SalesReportOptions options{.addedBy = idOf(addedByController()),
                               .categories = joined(selectedCategories()),
                               .locationIds = joined(selectedLocations()),
                               .paymentAccounts = joined(selectedPaymentAccounts())};
    QCoro::Task<api::Result<QList<SaleModel>>> asking = ReportsServices::getSalesReports(
        fromDate(), toDate(), std::nullopt, idOf(customerController()), idOf(staffController()),
        u"All"_s, std::move(options));
    api::Result<QList<SaleModel>> reply = co_await std::move(asking);
    if (!reply)
        api::failureToast(reply.error());
    // Only the latest load applies: a late reply of an earlier one is dropped.
    if (!self || !reply || generation != m_generation)
        co_return;
    // Tens of thousands of documents take longer to sum than a frame lasts.
    QFuture<dsr_summaries::Report> summing =
        QtConcurrent::run([documents = std::move(*reply)]() mutable {
            return dsr_summaries::build(std::move(documents));
        });
    dsr_summaries::Report built = co_await summing;
    if (!self || generation != m_generation)
        co_return;
    if (built.itemWise.linesWithoutProduct > 0)
        snackbarV2(AlertType::error, lineWithoutProductText.toString());
    report = std::make_shared<const dsr_summaries::Report>(std::move(built));
}

QCoro::Task<> DsrController::resetFilters()
{
    customerController.reset();
    staffController.reset();
    addedByController.reset();
    selectedCategories.clear();
    selectedPaymentAccounts.clear();
    co_await getReports();
}

grid::RecordColumns<SaleModel> DsrController::getTableHead()
{
    using namespace grid::look;
    using S = SaleModel;
    grid::RecordColumns<S> c;
    // Hidden; it marks each row as a document's, which the workbook's "Total:" line sums.
    c.add(grid::idColumn(0), [](const S &s) { return grid::gridValue(s.id.value_or(QString())); });
    grid::GridColumn sn = grid::serialColumn(10);
    sn.title = u"S.No"_s;
    c.add(sn);
    c.add(
        u"Date"_s, u"date"_s, 25,
        [](const S &s) { return saleDateText(s, u"dd-MM-yyyy h:mm AP"_s); },
        centre | frozen | totalLabel);
    c.add(u"Invoice No"_s, u"invoiceNo"_s, 20,
          [](const S &s) { return s.invoiceNo.value_or(QString()); });
    c.add(u"Customer"_s, u"customer"_s, 20,
          [](const S &s) { return s.customer ? s.customer->name.value_or(QString()) : QString(); });
    c.add(u"Taxable Amount"_s, u"taxableAmount"_s, 25, &S::taxableValue, money | total);
    c.add(u"Tax Amount"_s, u"taxAmount"_s, 20, &S::taxValue, money | total);
    c.add(u"Discount Amount"_s, u"discountAmount"_s, 20, &S::discount, money | total);
    c.add(u"Total Amount"_s, u"totalAmount"_s, 20, &S::finalTotal, centre | total,
          &ThemeRoles::success);
    c.add(u"Quantity"_s, u"qty"_s, 12, &dsr_summaries::quantityOf, centre | total);
    c.add(
        u"Remarks 1"_s, u"remarks1"_s, 12, [](const S &) { return QString(); }, hidden);
    c.add(
        u"Remarks 2"_s, u"remarks2"_s, 12, [](const S &) { return QString(); }, hidden);
    return c;
}

grid::RecordColumns<SaleModel> DsrController::getTableHeadMobile()
{
    using namespace grid::look;
    using S = SaleModel;
    const auto px = [](grid::GridColumn column, double width) {
        column.width = width;
        column.minWidth = width;
        column.widthInPixels = true;
        return column;
    };
    const grid::RecordColumns<S> all = getTableHead();
    // The same cells as the large grid in a phone's order, without the remarks; widths in
    // pixels, as a narrow window cannot share out percentages.
    const auto column = [&all](const QString &field) {
        const QList<grid::GridColumn> &columns = all.columns();
        return *std::find_if(columns.cbegin(), columns.cend(),
                             [&field](const grid::GridColumn &c) { return c.field == field; });
    };
    grid::RecordColumns<S> c;
    c.add(grid::idColumn(0), [](const S &s) { return grid::gridValue(s.id.value_or(QString())); });
    c.add(px(column(u"sn"_s), 80));
    grid::GridColumn invoice = px(column(u"invoiceNo"_s), 120);
    invoice.frozen = true;
    invoice.alignment = Qt::AlignCenter;
    c.add(invoice, [](const S &s) { return grid::gridValue(s.invoiceNo.value_or(QString())); });
    grid::GridColumn customer = px(column(u"customer"_s), 120);
    customer.frozen = true;
    c.add(customer, [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->name.value_or(QString()) : QString());
    });
    grid::GridColumn date = px(column(u"date"_s), 180);
    date.frozen = false;
    c.add(date,
          [](const S &s) { return grid::gridValue(saleDateText(s, u"dd-MM-yyyy h:mm AP"_s)); });
    c.add(px(column(u"taxableAmount"_s), 180),
          [](const S &s) { return grid::gridValue(s.taxableValue); });
    c.add(px(column(u"taxAmount"_s), 150), [](const S &s) { return grid::gridValue(s.taxValue); });
    c.add(px(column(u"discountAmount"_s), 180),
          [](const S &s) { return grid::gridValue(s.discount); });
    c.add(px(column(u"totalAmount"_s), 150),
          [](const S &s) { return grid::gridValue(s.finalTotal); });
    c.add(px(column(u"qty"_s), 150),
          [](const S &s) { return grid::gridValue(dsr_summaries::quantityOf(s)); });
    return c;
}

QStringList DsrController::exportTotals()
{
    // Every figure column, over every exported row.
    return {u"taxableAmount"_s, u"taxAmount"_s, u"discountAmount"_s, u"totalAmount"_s, u"qty"_s};
}

grid_export::StyledSheet DsrController::workbookSheet() const
{
    grid_export::StyledSheet sheet;
    const auto textCell = [&sheet](int row, int column, QString text) {
        sheet.cells.append({row, column, std::move(text)});
    };
    const auto numberCell = [&sheet](int row, int column, double value) {
        grid_export::StyledSheet::Cell cell{row, column, QString()};
        cell.number = value;
        sheet.cells.append(cell);
    };
    const QStringList heads{u"S/n"_s,           u"Date"_s,       u"Invoice No"_s,
                            u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                            u"Total Amount"_s};
    for (int c = 0; c < heads.size(); ++c)
        textCell(1, c + 1, heads[c]);
    const dsr_summaries::Report &r = current();
    int row = 1;
    for (const SaleModel &sale : r.sales) {
        ++row;
        numberCell(row, 1, row - 1);
        textCell(row, 2, saleDateText(sale, u"dd-MM-yyyy"_s));
        textCell(row, 3, sale.invoiceNo.value_or(QString()));
        numberCell(row, 4, sale.taxableValue);
        numberCell(row, 5, sale.taxValue);
        numberCell(row, 6, sale.discount);
        numberCell(row, 7, sale.finalTotal);
    }
    const int totalRow = int(r.sales.size()) + 7;
    textCell(totalRow, 1, u"Total:"_s);
    numberCell(totalRow, 4, r.totals.taxable);
    numberCell(totalRow, 5, r.totals.tax);
    numberCell(totalRow, 6, r.totals.discount);
    numberCell(totalRow, 7, r.totals.grandTotal);
    return sheet;
}

QCoro::Task<QString> DsrController::exportExcel(grid::ExportHelper helper)
{
    return helper.exportStyledSheet(u"-Reports.xlsx"_s, workbookSheet());
}
