#include "app/modules/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

QString productName(const ProductModel &p)
{
    return p.name.value_or(QString());
}

} // namespace

const QStringList ProductStockSummaryDetailedReportController::viewPermissions{
    u"View All Reports"_s, u"View Stock Report"_s};

ProductStockSummaryDetailedReportController::ProductStockSummaryDetailedReportController(
    QObject *parent)
    : ProductStockSummaryDetailedReportController(
          QDate::currentDate(), PageStack::arguments(routes::productStockSummaryDetailedReport),
          parent)
{}

ProductStockSummaryDetailedReportController::ProductStockSummaryDetailedReportController(
    QDate today, std::optional<route_args::ProductStockSummaryDetailedReport> opened,
    QObject *parent)
    : ReportFrameController(today, parent)
    , product(u"Item"_s, &productName, rule::hint(u"Select Product"_s))
    , movements([this](api::Query query) { return load(std::move(query)); },
                api::FailureToast::on())
{
    setFilterForm(FormGroup{product, period});
    // The location of the opening: a later switch of the session's leaves this ledger alone.
    selectedLocations.assign(report_filters::selectedLocation());
    if (opened && !opened->id.isEmpty()) {
        ProductModel chosen;
        chosen.id = opened->id;
        chosen.name = opened->name;
        chosen.sku = opened->sku;
        product = chosen;
        getReports();
    }
}

api::Query ProductStockSummaryDetailedReportController::query() const
{
    api::Query q;
    if (!fromDate().isEmpty())
        q.append({u"from"_s, fromDate()});
    if (!toDate().isEmpty())
        q.append({u"to"_s, toDate()});
    const auto &chosen = product();
    if (chosen && chosen->id && !chosen->id->isEmpty())
        q.append({u"product"_s, *chosen->id});
    q.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    return q;
}

void ProductStockSummaryDetailedReportController::getReports()
{
    if (selectedLocations().isEmpty()) {
        snackbarV2(AlertType::error, u"Please select at least one location"_s);
        return;
    }
    m_asked = true;
    movements.setParams(query());
}

void ProductStockSummaryDetailedReportController::resetOwnFilters()
{
    product.reset();
}

QCoro::Task<api::Result<QList<StockMovementLedgerItemModel>>>
ProductStockSummaryDetailedReportController::load(api::Query query)
{
    // The grid's first showing asks for its list: from the reports the ledger waits.
    if (!m_asked)
        co_return QList<StockMovementLedgerItemModel>();
    QCoro::Task<api::Result<QList<StockMovementLedgerItemModel>>> asking =
        ReportsServices::getProductStockMovementReport(std::move(query));
    co_return co_await std::move(asking);
}

namespace {

using M = StockMovementLedgerItemModel;

QString orText(const std::optional<QString> &text, const QString &missing)
{
    return text && !text->isEmpty() ? *text : missing;
}

grid::GridColumn quantity(QString title, QString field, bool sum)
{
    grid::GridColumn c =
        report_frame::figureColumn(std::move(title), std::move(field), 20, u"#,###.##"_s, sum);
    c.alignment = Qt::AlignRight;
    return c;
}

} // namespace

grid::RecordColumns<StockMovementLedgerItemModel>
ProductStockSummaryDetailedReportController::getTableHead()
{
    using report_frame::textColumn;
    grid::RecordColumns<M> c;
    grid::GridColumn id{.title = u"Id"_s, .field = u"id"_s, .hidden = true, .noMenu = true};
    c.add(id, [](const M &r) { return grid::gridValue(r.voucherId); });
    grid::GridColumn serial = grid::serialColumn(10);
    serial.title = u"S.No"_s;
    serial.alignment = Qt::AlignCenter;
    serial.frozen = true;
    c.add(serial);
    grid::GridColumn date = textColumn(u"Date"_s, u"date"_s, 25, true, grid::FooterKind::label);
    date.alignment = Qt::AlignCenter;
    // The day the server wrote, in the zone it wrote it in.
    c.add(date, [](const M &r) {
        return grid::gridValue(r.date && r.date->isValid()
                                   ? r.date->dateTime().date().toString(u"dd-MM-yyyy"_s)
                                   : u"-"_s);
    });
    grid::GridColumn number = textColumn(u"Voucher No"_s, u"voucherNo"_s, 20);
    number.pieces = [](const void *record, const QString &text) {
        const auto *r = static_cast<const M *>(record);
        grid::CellPiece link = grid::CellPiece::label(
            text, r && r->voucherId ? ThemeHelper::roles().primary : ThemeHelper::roles().text);
        link.key = u"voucher"_s;
        return QList<grid::CellPiece>{link};
    };
    c.add(number, [](const M &r) { return grid::gridValue(orText(r.voucherNo, u"-"_s)); });
    c.add(textColumn(u"Type"_s, u"voucherType"_s, 20),
          [](const M &r) { return grid::gridValue(orText(r.voucherType, u"N/A"_s)); });
    c.add(textColumn(u"Account"_s, u"accountName"_s, 20),
          [](const M &r) { return grid::gridValue(orText(r.accountName, u"-"_s)); });
    // Every row counts in the totals: an opening balance or an adjustment moves stock as a
    // voucher does.
    c.add(quantity(u"Quantity Dr"_s, u"debitQuantity"_s, true), &M::debitQuantity);
    c.add(quantity(u"Quantity Cr"_s, u"creditQuantity"_s, true), &M::creditQuantity);
    grid::GridColumn price = quantity(u"Unit Price"_s, u"unitPrice"_s, false);
    price.width = price.minWidth = 25;
    c.add(price, &M::unitPrice);
    return c;
}

report_frame::Look ProductStockSummaryDetailedReportController::look()
{
    // A unit price is no amount to add up: the workbook totals the quantities.
    return {.title = u"Stock Movement Report"_s,
            .exports = {.excelTitle = u"Stock Movement Report"_s,
                        .totalFields = {u"debitQuantity"_s, u"creditQuantity"_s},
                        .pdfTitle = u"Stock Movement Report"_s}};
}
