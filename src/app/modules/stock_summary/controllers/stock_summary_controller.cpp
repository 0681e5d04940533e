#include "app/modules/stock_summary/controllers/stock_summary_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"
#include "app/widgets/report_frame/report_columns.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString productName(const ProductModel &p)
{
    return p.name.value_or(QString());
}

QList<StockSummaryModel> ofProduct(const QList<StockSummaryModel> &rows, const QString &id)
{
    if (id.isEmpty())
        return rows;
    QList<StockSummaryModel> kept;
    for (const StockSummaryModel &row : rows) {
        if (row.id == id)
            kept.append(row);
    }
    return kept;
}

} // namespace

const QStringList StockSummaryController::viewPermissions{u"View All Reports"_s,
                                                          u"View Stock Summary"_s};

StockSummaryController::StockSummaryController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , product(u"Item"_s, &productName, rule::hint(u"Select Product"_s))
    // load() tells a failed fetch itself, by the report's name, and hands back the last reply's
    // rows, never a failure.
    , stockSummary([this](api::Query query) { return load(std::move(query)); },
                   api::FailureToast::off())
{
    // Both ends of the period start empty: the first Filter asks for every day.
    period.reset();
    setFilterForm(FormGroup{product, period});
    setResetRule({.emptiesPeriod = true});
}

QString StockSummaryController::productId() const
{
    const auto &chosen = product();
    return chosen ? chosen->id.value_or(QString()) : QString();
}

api::Query StockSummaryController::query() const
{
    api::Query q{{u"location"_s, report_filters::joinedIds(report_filters::selectedLocation())}};
    if (!fromDate().isEmpty())
        q.append({u"from"_s, fromDate()});
    if (!toDate().isEmpty())
        q.append({u"to"_s, toDate()});
    if (!productId().isEmpty())
        q.append({u"product"_s, productId()});
    return q;
}

void StockSummaryController::getReports()
{
    m_asked = true;
    stockSummary.setParams(query());
}

void StockSummaryController::resetOwnFilters()
{
    product.reset();
}

QCoro::Task<api::Result<QList<StockSummaryModel>>> StockSummaryController::load(api::Query query)
{
    // The grid's first showing asks for its list: the report waits for Filter.
    if (!m_asked)
        co_return QList<StockSummaryModel>();
    QPointer self(this);
    QCoro::Task<api::Result<QList<StockSummaryModel>>> asking =
        ReportsServices::getStockSummaryReports(std::move(query));
    api::Result<QList<StockSummaryModel>> reply = co_await std::move(asking);
    if (!reply)
        api::failureToast(reply.error(),
                          api::FailureToast::followedBy(reports_failures::stockSummary));
    if (!self)
        co_return QList<StockSummaryModel>();
    // A failed load keeps the rows of the last reply, narrowed to the item as it stands.
    if (reply)
        m_lastReply = std::move(*reply);
    co_return ofProduct(m_lastReply, productId());
}

namespace {

using S = StockSummaryModel;

grid::GridColumn quantity(QString title, QString field, double least)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .type = grid::ColumnType::number,
            .pattern = u"#,###.##"_s,
            .width = least,
            .minWidth = least,
            .widthInPixels = true,
            .alignment = Qt::AlignRight};
}

grid::GridColumn widthOf(grid::GridColumn c, double width, double least = -1)
{
    c.widthInPixels = false;
    c.width = width;
    c.minWidth = least < 0 ? width : least;
    return c;
}

struct Quantities
{
    grid::GridColumn opQty, qtyIn, qtyOut, clQty, purchaseIn, purchaseOut, saleIn, saleOut, sjIn,
        sjOut;
};

Quantities quantities(double wide, double narrow)
{
    return {quantity(u"Op. Oty"_s, u"opQty"_s, wide),
            quantity(u"Total Qty in"_s, u"qtyIn"_s, wide),
            quantity(u"Total Qty out"_s, u"qtyOut"_s, wide),
            quantity(u"Final Cl. Qty"_s, u"clQty"_s, wide),
            quantity(u"Purchase In"_s, u"purchaseIn"_s, narrow),
            quantity(u"Purchase Out"_s, u"purchaseOut"_s, narrow),
            quantity(u"Sale In"_s, u"saleIn"_s, narrow),
            quantity(u"Sale Out"_s, u"saleOut"_s, narrow),
            quantity(u"SJ In"_s, u"sjIn"_s, narrow),
            quantity(u"SJ Out"_s, u"sjOut"_s, narrow)};
}

} // namespace

grid::RecordColumns<StockSummaryModel> StockSummaryController::getTableHead()
{
    using report_frame::textColumn;
    const Quantities q = quantities(130, 120);
    grid::RecordColumns<S> c;
    c.add(textColumn(u"SKU"_s, u"sku"_s, 15, true), &S::sku);
    c.add(textColumn(u"Item"_s, u"item"_s, 40), &S::name);
    c.add(q.opQty, &S::openingStock);
    c.add(q.qtyIn, &S::quantityIn);
    c.add(q.qtyOut, &S::quantityOut);
    c.add(q.clQty, &S::closingStock);
    c.add(q.purchaseIn, &S::purchaseIn);
    c.add(q.purchaseOut, &S::purchaseOut);
    c.add(q.saleIn, &S::saleIn);
    c.add(q.saleOut, &S::saleOut);
    c.add(q.sjIn, &S::journalIn);
    c.add(q.sjOut, &S::journalOut);
    return c;
}

grid::RecordColumns<StockSummaryModel> StockSummaryController::getTableHeadMobile()
{
    using report_frame::textColumn;
    const Quantities q = quantities(0, 0);
    grid::RecordColumns<S> c;
    grid::GridColumn sku = textColumn(u"SKU"_s, u"sku"_s, 18, true);
    c.add(sku, &S::sku);
    c.add(textColumn(u"Item"_s, u"item"_s, 40), &S::name);
    c.add(widthOf(q.opQty, 25), &S::openingStock);
    c.add(widthOf(q.qtyIn, 25), &S::quantityIn);
    c.add(widthOf(q.qtyOut, 25), &S::quantityOut);
    c.add(widthOf(q.purchaseIn, 25), &S::purchaseIn);
    c.add(widthOf(q.purchaseOut, 25), &S::purchaseOut);
    c.add(widthOf(q.saleIn, 25), &S::saleIn);
    c.add(widthOf(q.saleOut, 25), &S::saleOut);
    c.add(widthOf(q.sjIn, 25), &S::journalIn);
    c.add(widthOf(q.sjOut, 25), &S::journalOut);
    c.add(widthOf(q.clQty, 25), &S::closingStock);
    return c;
}

report_frame::Look StockSummaryController::look()
{
    return {.title = u"Stock Summary"_s,
            .paging = report_frame::Paging::paged,
            .exports = {.excelTitle = u"Stock Summary"_s, .pdfTitle = u"Stock Summary"_s}};
}
