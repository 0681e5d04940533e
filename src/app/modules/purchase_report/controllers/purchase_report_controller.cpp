#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/sales_report/document_report/document_report_print.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"
#include "app/helpers/report_links.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/modules/sales_report/document_report/document_report_load.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/report_frame/report_columns.h"

#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace purchase_report {

namespace {

double quantityOf(const purchase_model::ItemLine &line)
{
    return line.qty.value_or(0);
}

void addLine(document_report::FirstUse<ItemSummary> &summaries, const ProductModel &product,
             const purchase_model::ItemLine &line, bool returned)
{
    const double quantity = quantityOf(line);
    const double value = quantity * line.unitPrice.value_or(0);
    ItemSummary &summary = summaries[product.sku.value_or(QString())];
    summary.name = product.name.value_or(u"N/A"_s);
    (returned ? summary.returnQty : summary.qty) += quantity;
    (returned ? summary.returnAmount : summary.amount) += value;
}

} // namespace

Report build(QList<PurchaseModel> documents, QStringList categoryIds, bool strict)
{
    Report report;
    document_report::FirstUse<double> accountWise(report.accountWise);
    document_report::FirstUse<ItemSummary> itemWise(report.itemWise);
    categoryIds.removeAll(QString());
    // The purchases' products first, then those met only in returns.
    for (const bool returns : {false, true}) {
        for (const PurchaseModel &document : documents) {
            if (document.isPurchaseReturn != returns)
                continue;
            document_report::Totals &totals = returns ? report.returns : report.purchases;
            totals.taxable += document.taxableValue.value_or(0);
            totals.tax += document.taxValue.value_or(0);
            totals.discount += document.discount.value_or(0);
            totals.total += document.finalTotal.value_or(0);
            if (!returns)
                totals.due += document.dueAmount.value_or(0);
            for (const purchase_model::ItemLine &line :
                 document.itemLines.value_or(QList<purchase_model::ItemLine>()))
                totals.quantity += quantityOf(line);
            if (!returns) {
                // A payment line paid into no account is left out alone: the document's
                // other payments still count.
                for (const TransactionModel &payment :
                     document.paymentLines.value_or(QList<TransactionModel>())) {
                    if (!payment.to)
                        continue;
                    accountWise[payment.to->name.value_or(QString())] += payment.amount.value_or(0);
                }
            }
            for (const purchase_model::ItemLine &line :
                 document.itemLines.value_or(QList<purchase_model::ItemLine>())) {
                if (!line.product) {
                    ++report.linesWithoutProduct;
                    continue;
                }
                if (document_report::lineCounts(line.product, strict, categoryIds))
                    addLine(itemWise, *line.product, line, returns);
            }
        }
    }
    for (const PurchaseModel &document : documents) {
        for (const purchase_model::ItemLine &line :
             document.itemLines.value_or(QList<purchase_model::ItemLine>())) {
            if (!document_report::lineCounts(line.product, strict, categoryIds))
                continue;
            const bool returned = document.isPurchaseReturn;
            const double quantity = quantityOf(line);
            const double price = line.unitPrice.value_or(0);
            ItemRow row;
            row.voucherId = document.id.value_or(QString());
            row.productId = line.product ? line.product->id.value_or(QString()) : QString();
            row.date = document.purchaseDate;
            row.voucherNo = document.voucherNo.value_or(QString());
            row.item = line.product ? line.product->name.value_or(QString()) : QString();
            row.type = returned ? u"Return"_s : u"Purchase"_s;
            row.supplier =
                document.supplier ? document.supplier->name.value_or(QString()) : QString();
            row.unitPrice = price;
            row.unitTax = line.itemTax.value_or(0);
            (returned ? row.qtyCr : row.qtyDr) = quantity;
            row.totalAmount = returned ? -quantity * price : quantity * price;
            report.itemRows.append(std::move(row));
        }
    }
    report.documents = std::move(documents);
    return report;
}

} // namespace purchase_report

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

// A return's figures are taken off the period's, as its total is: the footers then net.
double signedFigure(const PurchaseModel &p, std::optional<double> value)
{
    return p.isPurchaseReturn ? -value.value_or(0) : value.value_or(0);
}

double quantityOf(const PurchaseModel &p)
{
    double quantity = 0;
    for (const purchase_model::ItemLine &line :
         p.itemLines.value_or(QList<purchase_model::ItemLine>()))
        quantity += line.qty.value_or(0);
    return p.isPurchaseReturn ? -quantity : quantity;
}

QString dateText(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? date->dateTime().toString(u"dd-MM-yyyy h:mm a"_s) : QString();
}

} // namespace

const QStringList PurchaseReportController::viewPermissions{u"View All Reports"_s,
                                                            u"View DSR/DSEP"_s};

const QStringList PurchaseReportController::pdfHeaderOptions{
    u"S.No"_s,          u"Date"_s,       u"Invoice No"_s,      u"Supplier"_s,
    u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s, u"Total Amount"_s,
    u"Quantity"_s};
const QStringList PurchaseReportController::pdfTableOptions{
    u"Purchase Table"_s, u"Total Table"_s,        u"Purchase Return Table"_s,
    u"Final Table"_s,    u"Payment Wise Table"_s, u"Item Wise Table"_s};

PurchaseReportController::PurchaseReportController(QObject *parent)
    : PurchaseReportController(QDate::currentDate(), parent)
{}

PurchaseReportController::PurchaseReportController(QDate today, QObject *parent)
    : ReportFrameController(today, parent)
    , KeptPrintChoices(pdfHeaderOptions, pdfTableOptions)
    , selectedSupplier(u"Supplier"_s, &accountName)
    , addedBy(u"Added By"_s, &userName, rule::hint(u"Select Staff"_s))
{
    setFilterForm({selectedSupplier, period, addedBy});
    setResetRule({.keepsPeriod = true, .reloads = true});
    selectedLocations.assign(report_filters::selectedLocation());
}

api::Query PurchaseReportController::getPayLoad() const
{
    api::Query query{{u"limit"_s, QString()}};
    if (const auto &supplier = selectedSupplier(); supplier && supplier->id)
        query.append({u"supplier"_s, *supplier->id});
    if (!search.isEmpty())
        query.append({u"search"_s, search});
    if (!fromDate().isEmpty())
        query.append({u"from"_s, fromDate()});
    if (!toDate().isEmpty())
        query.append({u"to"_s, toDate()});
    if (const auto &staff = addedBy(); staff && staff->id)
        query.append({u"addedBy"_s, *staff->id});
    query.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    if (!selectedCategories().isEmpty())
        query.append({u"category"_s, report_filters::joinedIds(selectedCategories())});
    if (!selectedPaymentAccounts().isEmpty())
        query.append({u"paymentAccount"_s, report_filters::joinedIds(selectedPaymentAccounts())});
    return query;
}

void PurchaseReportController::startLoad()
{
    startTask(load());
}

QCoro::Task<> PurchaseReportController::load()
{
    QPointer self(this);
    selectedSegment = 0;
    if (!document_report::hasLocations(selectedLocations()))
        co_return;
    const quint64 ticket = m_loads.begin();
    BusyCount::Hold busy(isLoading);
    QCoro::Task<std::shared_ptr<const purchase_report::Report>> loading = document_report::loaded(
        this, m_loads, ticket, ReportsServices::getPurchaseReports(getPayLoad()),
        &purchase_report::build, document_report::categoryIds(selectedCategories()),
        isStrictFilter());
    std::shared_ptr<const purchase_report::Report> built = co_await std::move(loading);
    if (!self || !built)
        co_return;
    voucherRows.assign(built->documents);
    itemRows.assign(built->itemRows);
    report = std::move(built);
}

void PurchaseReportController::onSegmentChanged(int index)
{
    selectedSegment = index;
}

void PurchaseReportController::resetOwnFilters()
{
    selectedSupplier.reset();
    addedBy.reset();
    search.clear();
    selectedCategories.clear();
    selectedPaymentAccounts.clear();
}

bool PurchaseReportController::openVoucher(const QString &id)
{
    return report_links::openPurchase(id);
}

bool PurchaseReportController::openProduct(const QString &id)
{
    if (id.isEmpty())
        return false;
    return PageStack::push(routes::productDetail, {.id = id});
}

grid::RecordColumns<PurchaseModel> PurchaseReportController::voucherColumns()
{
    using namespace report_frame;
    using P = PurchaseModel;
    grid::RecordColumns<P> c;
    c.add(keyColumn(), [](const P &p) { return grid::gridValue(p.id.value_or(QString())); });
    c.add(document_report::serialColumn());
    c.add(document_report::dateColumn(),
          [](const P &p) { return grid::gridValue(dateText(p.purchaseDate)); });
    c.add(textColumn(u"Voucher No"_s, u"voucherNo"_s, 12),
          [](const P &p) { return grid::gridValue(p.voucherNo.value_or(QString())); });
    c.add(textColumn(u"Type"_s, u"type"_s, 8), [](const P &p) {
        return grid::gridValue(p.isPurchaseReturn ? u"Return"_s : u"Purchase"_s);
    });
    c.add(textColumn(u"Supplier"_s, u"supplier"_s, 16), [](const P &p) {
        return grid::gridValue(p.supplier ? p.supplier->name.value_or(QString()) : QString());
    });
    document_report::addDocumentFigures<P>(
        c, {.taxable = [](const P &p) { return signedFigure(p, p.taxableValue); },
            .tax = [](const P &p) { return signedFigure(p, p.taxValue); },
            .discount = [](const P &p) { return signedFigure(p, p.discount); },
            .total = [](const P &p) { return signedFigure(p, p.finalTotal); },
            .quantity = &quantityOf});
    grid::GridColumn remarks1 = textColumn(u"Remarks 1"_s, u"remarks1"_s, 10);
    remarks1.hidden = true;
    c.add(remarks1, [](const P &) { return grid::gridValue(QString()); });
    grid::GridColumn remarks2 = textColumn(u"Remarks 2"_s, u"remarks2"_s, 10);
    remarks2.hidden = true;
    c.add(remarks2, [](const P &) { return grid::gridValue(QString()); });
    return c;
}

grid::RecordColumns<purchase_report::ItemRow> PurchaseReportController::itemColumns()
{
    using namespace report_frame;
    using R = purchase_report::ItemRow;
    grid::RecordColumns<R> c;
    c.add(keyColumn(), [](const R &r) { return grid::gridValue(r.productId); });
    c.add(document_report::serialColumn());
    c.add(document_report::dateColumn(),
          [](const R &r) { return grid::gridValue(dateText(r.date)); });
    // The number opens its document; the rest of the row opens the product.
    c.add(document_report::voucherLinkColumn(),
          [](const R &r) { return grid::gridValue(r.voucherNo); });
    c.add(textColumn(u"Type"_s, u"type"_s, 8), [](const R &r) { return grid::gridValue(r.type); });
    c.add(textColumn(u"Supplier"_s, u"supplier"_s, 14),
          [](const R &r) { return grid::gridValue(r.supplier); });
    c.add(textColumn(u"Item"_s, u"item"_s, 18), [](const R &r) { return grid::gridValue(r.item); });
    document_report::addItemFigures(c, false);
    return c;
}

report_frame::Exports PurchaseReportController::exportsOf(int segment)
{
    return document_report::exportsOf(u"Purchase Report"_s, segment);
}
