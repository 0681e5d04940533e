#include "app/helpers/entry_product_search.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

EntryProductSearch::EntryProductSearch(QObject &owner, Rx<bool> &busy)
    : m_owner(&owner)
    , m_busy(busy)
{}

QCoro::Task<> EntryProductSearch::searchProductsHandler(QString query, QString categoryId)
{
    return m_pages.search(std::move(query), std::move(categoryId));
}

QList<CategoryModel> EntryProductSearch::categories()
{
    const CategoryListSource *source = provided::find<CategoryListSource>();
    return source ? source->categoryList().get() : QList<CategoryModel>{};
}

// The page touches none of these once the source's owner (this search's) has gone.
void EntryProductSearch::fill(ProductSearchPage::Source &s)
{
    s.pageValues = {&products, &pageIndex, &pageLimit, &isPriceDetailsOpen};
    s.loadingValues = {&m_busy, &products};
    s.searchText = searchController();
    s.categories = categories();
    s.categoryId = selectedCategory().id.value_or(QString());
    s.setSearchText = [this](const QString &text) { searchController.setValue(text); };
    s.setCategory = [this](const QString &id) { categoryFilter.set(id); };
    s.search = [this](const QString &text, const QString &categoryId) {
        startTask(searchProductsHandler(text, categoryId));
    };
    s.reset = [this] {
        searchController.setValue(QString());
        selectedCategory.set(CategoryModel{});
        categoryFilter.set(u"all"_s);
        startTask(searchProductsHandler());
    };
    s.pageProducts = [this] { return productsV2(); };
    s.hasPages = [this] { return hasPages(); };
    s.pageIndex = [this] { return int(pageIndex()); };
    s.previousPage = [this] { prevPageHandler(); };
    s.nextPage = [this] { nextPageHandler(); };
    s.isEmpty = [this] { return products.isEmpty(); };
    s.detailsOpen = [this] { return isPriceDetailsOpen(); };
    s.setDetailsOpen = [this](bool open) { isPriceDetailsOpen.set(open); };
}
