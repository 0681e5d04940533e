#include "app/modules/stock_report/controllers/stock_report_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/report_filters.h"
#include "app/theme/theme_helper.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/start_task.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using stock_report::StockRow;

struct Making
{
    std::shared_ptr<const QList<ProductModel>> all;
    std::shared_ptr<const QList<ProductModel>> narrowed; // null: narrow `all` first
    stock_report::Narrowing narrowing;
    stock_report::RowsOf of;
};

struct Made
{
    std::shared_ptr<const QList<ProductModel>> narrowed;
    QList<StockRow> rows;
};

// Five thousand products of four lines take longer than a frame to narrow and turn into rows.
Made make(Making job)
{
    Made made;
    made.narrowed = job.narrowed ? job.narrowed
                                 : std::make_shared<const QList<ProductModel>>(
                                       stock_report::narrow(*job.all, job.narrowing));
    made.rows = stock_report::rows(*made.narrowed, job.of);
    return made;
}

QStringList idsOf(const QList<MultiSelectItem> &items)
{
    return report_filters::joinedIds(items).split(u',', Qt::SkipEmptyParts);
}

} // namespace

const QStringList StockReportController::viewPermissions{u"View All Reports"_s,
                                                         u"View Stock Report"_s};

StockReportController::StockReportController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , brand(u"Brand"_s, rule::hint(u"Select Brand"_s))
    // load() tells a failed fetch itself and hands back the last good rows, never a failure.
    , stockRows([this](api::Query) { return load(); }, api::FailureToast::off())
    , m_all(std::make_shared<const QList<ProductModel>>())
    , m_narrowed(m_all)
{
    setFilterForm(FormGroup{brand});
    setResetRule({.keepsPeriod = true, .reloads = true});
    setDefaultLocation();
    connect(&brands, &RxBase::changed, this, [this] {
        ChoiceField::Choices choices;
        for (const BrandModel &b : brands())
            choices.append({b.id.value_or(QString()), b.name.value_or(QString())});
        brand.setChoices(std::move(choices));
    });
}

void StockReportController::setDefaultLocation()
{
    selectedLocations.assign(report_filters::selectedLocation());
}

stock_report::Narrowing StockReportController::narrowing() const
{
    return {.locations = idsOf(selectedLocations()),
            .brandId = brand(),
            .categoryIds = idsOf(selectedCategories())};
}

void StockReportController::loadOnce()
{
    if (m_started)
        return;
    m_started = true;
    remake(Step::fetch);
    startTask(loadBrands());
}

void StockReportController::getReports()
{
    m_started = true;
    remake(Step::fetch);
}

void StockReportController::selectTab(int tab)
{
    if (tab < stock_report::allTab || tab > stock_report::outStockTab)
        return;
    selectedTab = tab;
    remake(Step::rows);
}

void StockReportController::setShowVariations(bool on)
{
    showVariations = on;
    remake(Step::rows);
}

void StockReportController::resetOwnFilters()
{
    selectedCategories.clear();
    brand.setValue(QString());
    setDefaultLocation();
}

void StockReportController::remake(Step step)
{
    // A tab changed while the products are being fetched waits for them.
    if (m_fetching)
        step = Step::fetch;
    m_step = std::max(m_step, step);
    stockRows.reload();
}

QCoro::Task<api::Result<QList<StockRow>>> StockReportController::load()
{
    QPointer self(this);
    const Step step = std::exchange(m_step, Step::rows);
    if (step == Step::fetch) {
        m_fetching = true;
        QCoro::Task<api::Result<QList<ProductModel>>> asking = ProductServices::getProducts();
        api::Result<QList<ProductModel>> reply = co_await std::move(asking);
        if (!reply)
            api::failureToast(reply.error());
        if (!self)
            co_return QList<StockRow>();
        m_fetching = false;
        // A failed load (told above) keeps the list of the last good one whole: the filters
        // narrow it as they stand, so a location chosen again shows the stock it had.
        if (reply)
            takeProducts(std::move(*reply));
    }
    Making job{.all = m_all,
               .narrowed = step == Step::rows ? m_narrowed : nullptr,
               .narrowing = narrowing(),
               .of = {.tab = selectedTab(),
                      .variations = showVariations(),
                      .locationNames = m_locationNames}};
    QCoro::Task<Made> making = BackgroundProcessHandler::run(&make, std::move(job));
    Made made = co_await std::move(making);
    if (self)
        m_narrowed = made.narrowed;
    co_return std::move(made.rows);
}

void StockReportController::takeProducts(QList<ProductModel> products)
{
    m_all = std::make_shared<const QList<ProductModel>>(std::move(products));
    // The names the lines' rows show, looked up here: the session is no worker's to read.
    QSet<QString> ids;
    for (const ProductModel &p : *m_all) {
        for (const ProductVariationModel &line :
             p.variationLines.value_or(QList<ProductVariationModel>()))
            ids.insert(line.location.value_or(QString()));
    }
    m_locationNames.clear();
    for (const QString &id : ids) {
        const QString name = getLocationNameFromId(id);
        if (!id.isEmpty() && name != u"N/A"_s)
            m_locationNames.insert(id, name);
    }
}

QCoro::Task<> StockReportController::loadBrands()
{
    QPointer self(this);
    QCoro::Task<api::Result<QList<BrandModel>>> asking = ProductServices::getBrands();
    api::Result<QList<BrandModel>> reply = co_await std::move(asking);
    if (!reply)
        api::failureToast(reply.error());
    if (self && reply)
        brands.assign(std::move(*reply));
}

namespace {

grid::GridColumn pixels(QString title, QString field, double width, double least,
                        bool number = false)
{
    grid::GridColumn c{.title = std::move(title),
                       .field = std::move(field),
                       .type = number ? grid::ColumnType::number : grid::ColumnType::text,
                       .pattern = number ? u"#,###.##"_s : QString(),
                       .width = width,
                       .minWidth = least,
                       .widthInPixels = true};
    return c;
}

grid::GridColumn total(grid::GridColumn c)
{
    c.footer = grid::FooterKind::sum;
    // The stock totals read as the grid's text, not as takings.
    c.footerColor = &ThemeRoles::text;
    c.alignment = Qt::AlignRight;
    return c;
}

} // namespace

grid::RecordColumns<StockRow> StockReportController::getTableHead()
{
    grid::RecordColumns<StockRow> c;
    c.add({.title = u"ID"_s,
           .field = u"id"_s,
           .width = 15,
           .minWidth = 15,
           .hidden = true,
           .frozen = true},
          &StockRow::id);
    grid::GridColumn sn = pixels(u"S.No"_s, u"sn"_s, 70, 70);
    sn.frozen = true;
    c.add(sn, &StockRow::sn);
    grid::GridColumn sku = pixels(u"SKU"_s, u"sku"_s, 100, 100);
    sku.frozen = true;
    c.add(sku, &StockRow::sku);
    grid::GridColumn item = pixels(u"Item"_s, u"item"_s, 250, 250);
    item.footer = grid::FooterKind::label;
    c.add(item, &StockRow::item);
    c.add(pixels(u"Category"_s, u"category"_s, 100, 100), &StockRow::category);
    c.add(pixels(u"Cost Per Item"_s, u"costPerItem"_s, 130, 130, true), &StockRow::costPerItem);
    c.add(pixels(u"Landed Cost"_s, u"landedCost"_s, 130, 130, true), &StockRow::landedCost);
    c.add(total(pixels(u"Stock"_s, u"qty"_s, 100, 100, true)), &StockRow::qty);
    c.add(total(pixels(u"Inventory Value(Purchase Cost)"_s, u"intValueP"_s, 170, 170, true)),
          &StockRow::intValueP);
    c.add(total(pixels(u"Landed Cost Value"_s, u"landedCostValue"_s, 170, 170, true)),
          &StockRow::landedCostValue);
    c.add(total(pixels(u"Inventory Value(Sale Price)"_s, u"intValueS"_s, 170, 170, true)),
          &StockRow::intValueS);
    grid::GridColumn opening = total(pixels(u"Opening Stock"_s, u"openingStock"_s, 170, 130, true));
    opening.hidden = true;
    c.add(opening, &StockRow::openingStock);
    grid::GridColumn openingValue = total(
        pixels(u"Opening Stock Value (Purchase Cost)"_s, u"openingStockValue"_s, 170, 170, true));
    openingValue.hidden = true;
    c.add(openingValue, &StockRow::openingStockValue);
    c.add(pixels(u"Location"_s, u"location"_s, 100, 50), &StockRow::location);
    return c;
}

report_frame::Look StockReportController::look()
{
    // The workbook totals stock and values over the product rows; a unit price is no amount
    // to add up.
    return {
        .title = u"Stock Report"_s,
        .paging = report_frame::Paging::paged,
        .exports = {.excelTitle = u"Stock Report"_s,
                    .totalFields = {u"landedCostValue"_s, u"qty"_s, u"intValueP"_s, u"intValueS"_s},
                    .pdfTitle = u"Stock Report"_s}};
}
