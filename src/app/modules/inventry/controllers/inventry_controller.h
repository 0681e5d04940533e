#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/helpers/picker_sources.h"
#include "app/widgets/grid/grid_types.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class QLineEdit;
class QTimer;

// The inventory a login keeps: one page of the business's products as the server pages, sorts
// and filters them ("/inventry"), the batch move of chosen products to a category or brand, the
// business's categories (the start-up step "Categories", the category screen and every category
// picker), and the product look-ups that every entry screen uses by interface.
//
// A load of the list waits for its changes to pause (reloadPause): a burst of page moves, sorts,
// column filters and the filter panel sends one request with the state as it stood last. The
// look-ups have a pause of their own, so a search typed on an entry screen never drops a reload
// the list is waiting for, nor the other way round.
//
// Its members stand in inventry_controller.cpp, inventry_categories.cpp (the categories) and
// inventry_lookups.cpp (the look-ups the entry screens use).
class InventryController
    : public QObject
    , public ProductSearchSource
    , public CategoryListSource
    , public ProductLookupSource
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms
    static constexpr int searchPause = 250; // ms after the last keystroke of a product box
    // The cards of a small window show the page in slices of this many.
    static constexpr int mobilePageSize = 20;

    explicit InventryController(QObject *parent = nullptr);
    ~InventryController() override;

    // The product list.

    // Pages of "product/search/v2": pageNo, limit, the panel's category and search, then the
    // grid's sort and column filters.
    api::PagedList<ProductModel> products;
    // A batch update, a category delete or import, or a change of the category page size runs.
    Rx<bool> isLoading{false};
    // Read at sign-in: "View Product Purchase Cost".
    bool canViewPurchaseCost = false;

    TextField searchController;
    // "all" (or empty) for every category, otherwise a category id.
    ChoiceField categoryField;
    // The filter panel: "Filter" and "Reset" reload from the first page.
    api::ListFilter filter;
    QString selectedCategory() const { return categoryField(); }

    // The grid's columns for this user (the cost right) and business (the MRP shown or not).
    grid::RecordColumns<ProductModel> productColumns() const;
    static grid::RecordColumns<ProductModel> productColumns(bool canViewCost, bool mrpShown);
    // What the list's server calls the grid's comparisons.
    static grid::ConditionTitles conditionTitles();

    // The page on screen again, with the panel's keys as they stand.
    void getProducts();
    // The pager: page `page` (from 0) of `size` products; a size of 0 or less is every product.
    void getData(int page, int size);
    // A product screen was built: it shows no sort or column filters, and the list is reloaded
    // without them.
    void startScreen();

    void filterHandler(bool isReset = false);
    // Asks, deletes the product and reloads.
    QCoro::Task<> deleteHandler(QString id);

    // Choosing products for the batch update.
    Rx<bool> isBulkSelect{false};
    RxList<QString> ids;
    void handleSelectItemForBulkUpdate(const QString &id);
    // Takes every choice away, or chooses every product of the page when none was chosen.
    void bulkSelectAll();

    // The batch update: a category (one at a time) and a brand for the chosen products.
    Rx<MultiSelectItem> selectedBulkCategory;
    ChoiceField brandField;
    FormGroup brandForm;
    QString selectedBrand() const { return brandField(); }
    api::RecordList<BrandModel> brands;
    // Opens the batch update panel (batchUpdateRequested), or says there is nothing to update.
    void showBatchUpdateDialogue();
    void getBarndsHandler();
    // The panel's "Categories": the chooser of the category to move to.
    void handleCategorySelection();
    // Sends the update; the panel closes after it whatever the answer. One update at a time.
    QCoro::Task<> updateButtonHandlerForBulkUpdate();
    // The panel's Cancel: forgets the category and the brand chosen.
    void cancelBatchUpdate();

    // The small window's slices of the page on hand.
    Rx<int> mobilePage{0};
    QList<ProductModel> pagintedList() const;
    // The index of the last slice; 0 for a page of no products.
    int allPages() const;
    void nextPageHandler();
    void prevPageHandler();

    // The categories.

    api::RecordList<CategoryModel> categories;
    // The category grid's page size; 0 for every category. It stays for the login.
    Rx<int> categoryPageSize{25};
    const api::RecordList<CategoryModel> &categoryList() const override { return categories; }
    void reloadCategoryList() override { getCategorys(); }
    // Loads the categories and reports the start-up step "Categories": loading, then completed
    // or error (the checklist runs it again).
    void getCategorys();
    static grid::RecordColumns<CategoryModel> categoryColumns();
    QCoro::Task<> deleteCategorys(QString id);
    // Asks the module for a file (pickImportFile), asks whether to import it, uploads it and
    // reloads the categories after a successful import.
    QCoro::Task<> importCategoriesHandler();
    // The module's file picker for the import, a csv or xlsx file; nothing when cancelled.
    std::function<QCoro::Task<std::optional<QString>>()> pickImportFile;

    // The look-ups.

    RxList<ProductModel> searchResults;
    Rx<bool> isSearching{false};
    const RxList<ProductModel> &productResults() const override { return searchResults; }
    void searchProductHandler(const QString &text, QLineEdit *field) override;
    QCoro::Task<QList<ProductModel>> searchProductWithCategoryHandler(QString text,
                                                                      QString categoryId) override;
    QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) override;

Q_SIGNALS:
    // The view opens the batch update panel and the category chooser.
    void batchUpdateRequested();
    void categoryChooserRequested();

private:
    // The panel's keys as the query writes them: the category (none for every one), the search.
    api::Query ownKeys() const;
    void searchNow();
    void fillCategoryChoices();
    void fillBrandChoices();

    QTimer *m_searchTimer;

    QString m_pendingText;
    QPointer<QLineEdit> m_pendingField;
    quint64 m_search = 0;
};
