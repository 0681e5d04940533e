#include "app/helpers/entry_product_search.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_search_page.h"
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

// The page touches none of these once the source's owner (the search's) has gone.
void ProductSearchPage::fillSearch(Source &s, EntryProductSearch &search)
{
    EntryProductSearch *e = &search;
    s.pageValues = {&e->products, &e->pageIndex, &e->pageLimit, &e->isPriceDetailsOpen};
    s.loadingValues = {&e->m_busy, &e->products};
    s.searchText = e->searchController();
    s.categories = EntryProductSearch::categories();
    s.categoryId = e->selectedCategory().id.value_or(QString());
    s.setSearchText = [e](const QString &text) { e->searchController.setValue(text); };
    s.setCategory = [e](const QString &id) { e->categoryFilter.set(id); };
    s.search = [e](const QString &text, const QString &categoryId) {
        startTask(e->searchProductsHandler(text, categoryId));
    };
    s.reset = [e] {
        e->searchController.setValue(QString());
        e->selectedCategory.set(CategoryModel{});
        e->categoryFilter.set(u"all"_s);
        startTask(e->searchProductsHandler());
    };
    s.pageProducts = [e] { return e->productsV2(); };
    s.hasPages = [e] { return e->hasPages(); };
    s.pageIndex = [e] { return int(e->pageIndex()); };
    s.previousPage = [e] { e->prevPageHandler(); };
    s.nextPage = [e] { e->nextPageHandler(); };
    s.isEmpty = [e] { return e->products.isEmpty(); };
    s.detailsOpen = [e] { return e->isPriceDetailsOpen(); };
    s.setDetailsOpen = [e](bool open) { e->isPriceDetailsOpen.set(open); };
}
