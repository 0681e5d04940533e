#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/helpers/entry_screen.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

// The product search of an entry's small-layout page, held by the entry's controller as one
// member: the search text, the category, the open price details and the results a page at a
// time. Only the latest search's reply is shown; the busy flag is the entry's, as a search is
// one of the things the entry waits for. ProductSearchPage::sourceOf fills the page's search
// part from it.
class EntryProductSearch
{
public:
    EntryProductSearch(QObject &owner, Rx<bool> &busy);

    Rx<int> pageIndex{0};
    Rx<int> pageLimit{25};
    TextField searchController{QStringLiteral("Search")};
    TextField pageNoController{QStringLiteral("Page")};
    RxList<ProductModel> products;
    // A category's id; "all" for every category.
    Rx<QString> categoryFilter{QStringLiteral("all")};
    Rx<CategoryModel> selectedCategory;
    Rx<bool> isPriceDetailsOpen{false};

    QCoro::Task<> searchProductsHandler(QString query = {}, QString categoryId = {});
    // The page of `products` shown now.
    QList<ProductModel> productsV2() const { return m_pages.page(); }
    // Whether the result holds more than one page (the pager shows).
    bool hasPages() const { return m_pages.hasPages(); }
    // Neither moves while a search runs.
    void nextPageHandler() { m_pages.next(); }
    void prevPageHandler() { m_pages.previous(); }
    // The product categories the inventory holds.
    static QList<CategoryModel> categories();

private:
    friend class ProductSearchPage;

    QObject *m_owner;
    Rx<bool> &m_busy;
    entry_screen::ProductSearchPages m_pages{*m_owner,  products,         pageIndex,
                                             pageLimit, pageNoController, m_busy};
};
