#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/category_events.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/stock_events.h"
#include "app/modules/inventry/controllers/product_prices.h"
#include "app/modules/inventry/inventry_constants.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

double orZero(const std::optional<double> &value)
{
    return value.value_or(0.0);
}

QString recordName(const std::optional<QString> &name)
{
    return name.value_or(QString());
}

} // namespace

InventryController::InventryController(QObject *parent)
    : QObject(parent)
    , products(&ProductServices::searchProductsV2, {.ownKeysFirst = true, .delayMs = reloadPause})
    , searchController(u"Search"_s)
    , categoryField(u"Category"_s, rule::hint(u"Category"_s))
    , filter([this](bool reset) { filterHandler(reset); },
             {{searchController, u"search"_s}, {categoryField, u"category"_s}})
    , brandField(u"Brand"_s, rule::hint(u"Select Brand"_s))
    , brandForm{brandField}
    , brands(&ProductServices::getBrands)
    , categories([] { return CategoryServices::getCategory(); })
    , m_searchTimer(new QTimer(this))
{
    canViewPurchaseCost = SessionState::granted({inventry::costPermission.toString()});

    // Every page move sends the panel's keys as they stand.
    products.setParamsOnMove([this] { return ownKeys(); });
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(searchPause);
    connect(m_searchTimer, &QTimer::timeout, this, &InventryController::searchNow);

    fillCategoryChoices();
    categoryField.setValue(inventry::allCategories.toString());
    connect(&categories, &RxBase::changed, this, &InventryController::fillCategoryChoices);
    connect(&categories, &RxBase::changed, this,
            [] { EventHub::publish(CategoryListChangedEvent{}); });
    connect(&categories.isLoading, &RxBase::changed, this, [this] {
        if (!categories.isLoading())
            StartupHelper::setStatusHandler(inventry::categoriesTitle.toString(),
                                            categories.error() ? u"error"_s : u"completed"_s);
    });
    connect(&brands, &RxBase::changed, this, &InventryController::fillBrandChoices);
    // A new page starts at its first slice; a slice past the end of a shorter page is not kept.
    connect(&products, &RxBase::changed, this, [this] { mobilePage = 0; });
    EventHub::subscribe<StockChangedEvent>(this,
                                           [this](const StockChangedEvent &) { getProducts(); });
    getCategorys();
}

InventryController::~InventryController() = default;

grid::ConditionTitles InventryController::conditionTitles()
{
    return {.contains = inventry::searchCondition.toString()};
}

grid::RecordColumns<ProductModel> InventryController::productColumns() const
{
    return productColumns(canViewPurchaseCost, !isMrpDisabled());
}

grid::RecordColumns<ProductModel> InventryController::productColumns(bool canViewCost,
                                                                     bool mrpShown)
{
    using namespace grid::look;
    using M = ProductModel;
    const auto amount = [](QString title, QString key, auto read) {
        return std::pair(grid::GridColumn{.title = std::move(title),
                                          .field = std::move(key),
                                          .type = grid::ColumnType::number,
                                          .pattern = u"#,###.##"_s,
                                          .width = 10,
                                          .minWidth = 10,
                                          .footer = grid::FooterKind::sum,
                                          .noMenu = true},
                         grid::RecordColumns<M>::Getter(std::move(read)));
    };
    grid::RecordColumns<M> c;
    c.id(15);
    c.add(u"SKU"_s, &M::sku, 15, frozen);
    c.add({.title = u"Item"_s,
           .field = u"name"_s,
           .width = 30,
           .minWidth = 30,
           .footer = grid::FooterKind::label},
          &M::name);
    c.add({.title = u"Stock"_s,
           .field = u"inStock"_s,
           .type = grid::ColumnType::number,
           .pattern = u"#,###.##"_s,
           .width = 10,
           .minWidth = 10,
           .footer = grid::FooterKind::sum},
          [](const M &p) {
              return p.isStockManaged ? grid::gridValue(p.inStock)
                                      : grid::GridValue(inventry::unlimited.toString());
          });
    auto [cost, costOf] = amount(u"Cost"_s, u"unitPurchaseCost"_s, [canViewCost](const M &p) {
        const ProductVariationModel *line = inventry::lastLine(p);
        if (!canViewCost || !line)
            return grid::GridValue(0.0);
        return grid::GridValue(orZero(line->purchasePriceExc) + orZero(line->purchasePriceTax));
    });
    c.add(std::move(cost), std::move(costOf));
    auto [mrp, mrpOf] = amount(u"MRP"_s, u"unitMrp"_s, [](const M &p) {
        const ProductVariationModel *line = inventry::lastLine(p);
        return grid::GridValue(line ? orZero(line->mrpInc) : 0.0);
    });
    mrp.hidden = !mrpShown;
    c.add(std::move(mrp), std::move(mrpOf));
    c.add(
        u"Stock Managed"_s, u"isStockManaged"_s, 10,
        [](const M &p) { return p.isStockManaged ? u"true"_s : u"false"_s; }, hidden | noMenu);
    c.add(
        u"Opening Stock"_s, u"openingStock"_s, 10,
        [](const M &p) { return p.openingStock.value_or(0.0); }, hidden | total | noMenu);
    auto [sale, saleOf] = amount(u"Sale Price"_s, u"unitSalePrice"_s, [](const M &p) {
        const ProductVariationModel *line = inventry::lastLine(p);
        return grid::GridValue(line ? orZero(line->salePriceInc) : 0.0);
    });
    c.add(std::move(sale), std::move(saleOf));
    c.add(u"Category"_s, u"category"_s, 15,
          [](const M &p) { return p.category ? recordName(p.category->name) : QString(); });
    c.add(u"Brand"_s, u"brand"_s, 10,
          [](const M &p) { return p.brand ? recordName(p.brand->name) : QString(); });
    c.add({.title = u"•••"_s,
           .field = u"action"_s,
           .width = 20,
           .minWidth = 13,
           .alignment = Qt::AlignCenter,
           .actions = {{u"view"_s, u"visibility"_s, &ThemeRoles::primary, u"View"_s},
                       {u"edit"_s, u"edit"_s, &ThemeRoles::success, u"Edit"_s},
                       {u"delete"_s, u"delete"_s, &ThemeRoles::warning, u"Delete"_s}}});
    return c;
}

api::Query InventryController::ownKeys() const
{
    api::Query keys;
    const QString category = selectedCategory();
    if (!category.isEmpty() && category != inventry::allCategories)
        keys.append({u"category"_s, category});
    // As typed: a search for " tea" is the user's to make.
    if (!searchController().isEmpty())
        keys.append({u"search"_s, searchController()});
    return keys;
}

void InventryController::getProducts()
{
    products.setParams(ownKeys(), true);
}

void InventryController::getData(int page, int size)
{
    products.goTo(page, size);
}

void InventryController::startScreen()
{
    products.setSorting({});
    getProducts();
}

void InventryController::filterHandler(bool isReset)
{
    // Reset has emptied the fields: every category, no search. What the panel narrows to may
    // have fewer pages than the page shown.
    Q_UNUSED(isReset);
    products.setParams(ownKeys());
}

QCoro::Task<> InventryController::deleteHandler(QString id)
{
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const auto remove = [id] { return ProductServices::deleteProduct(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = inventry::askDelete.toString()}, remove,
                      inventry::productDeleted.toString(), product_failures::deleteTold());
    const std::optional<bool> removed = co_await std::move(removing);
    if (self && removed)
        getProducts();
}

void InventryController::handleSelectItemForBulkUpdate(const QString &id)
{
    const qsizetype at = ids().indexOf(id);
    if (at >= 0)
        ids.removeAt(at);
    else
        ids.append(id);
}

void InventryController::bulkSelectAll()
{
    if (!ids.isEmpty()) {
        ids.clear();
        return;
    }
    QList<QString> page;
    for (const ProductModel &product : products.get()) {
        if (product.id && !page.contains(*product.id))
            page.append(*product.id);
    }
    ids.assign(std::move(page));
}

void InventryController::showBatchUpdateDialogue()
{
    if (ids.isEmpty()) {
        snackbarV2(AlertType::warning, inventry::selectFirst.toString());
        return;
    }
    getBarndsHandler();
    Q_EMIT batchUpdateRequested();
}

void InventryController::getBarndsHandler()
{
    brands.reload();
}

void InventryController::handleCategorySelection()
{
    Q_EMIT categoryChooserRequested();
}

QCoro::Task<> InventryController::updateButtonHandlerForBulkUpdate()
{
    if (isLoading()) {
        snackbarV2(AlertType::warning, u"Please Wait While Saving"_s);
        co_return;
    }
    if (ids.isEmpty()) {
        snackbarV2(AlertType::warning, inventry::selectFirst.toString());
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    const boost::json::value &category = selectedBulkCategory().value;
    const QByteArray body = InventoryServices::bulkUpdateBody(
        ids(), category.is_string() ? QString::fromUtf8(category.get_string().c_str()) : QString(),
        selectedBrand());
    const api::Result<bool> done = co_await InventoryServices::bulkUpdateProducts(body);
    if (!done)
        api::failureToast(done.error());
    if (!self)
        co_return;
    busy.release();
    if (!done)
        co_return;
    ids.clear();
    snackbarV2(AlertType::success, inventry::updated.toString());
    getProducts();
}

void InventryController::cancelBatchUpdate()
{
    brandField.setValue(QString());
    selectedBulkCategory = MultiSelectItem{};
}

QList<ProductModel> InventryController::pagintedList() const
{
    return products.get().mid(qsizetype(mobilePage()) * mobilePageSize, mobilePageSize);
}

int InventryController::allPages() const
{
    const qsizetype count = products.size();
    const qsizetype slices = (count + mobilePageSize - 1) / mobilePageSize;
    return int(std::max<qsizetype>(1, slices) - 1);
}

void InventryController::nextPageHandler()
{
    if (!products.isLoading() && mobilePage() < allPages())
        mobilePage = mobilePage() + 1;
}

void InventryController::prevPageHandler()
{
    if (!products.isLoading() && mobilePage() > 0)
        mobilePage = mobilePage() - 1;
}

void InventryController::fillCategoryChoices()
{
    // (value, text) pairs.
    ChoiceField::Choices choices{{inventry::allCategories.toString(), u"All"_s}};
    for (const CategoryModel &category : categories.get()) {
        if (category.id)
            choices.append({*category.id, recordName(category.name)});
    }
    categoryField.setChoices(std::move(choices));
}

void InventryController::fillBrandChoices()
{
    ChoiceField::Choices choices;
    for (const BrandModel &brand : brands.get()) {
        if (brand.id)
            choices.append({*brand.id, recordName(brand.name)});
    }
    brandField.setChoices(std::move(choices));
}
