#pragma once

// Stand-in for the inventory controller until the inventory feature lands; that feature replaces
// this file with its own controller, providing the same interfaces. It holds what the shared
// pickers read: the categories, loaded by the start-up step "Categories", and the product search
// results that every product box using it shares.

#include "app/core/rx.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

class QLineEdit;
class QTimer;

class InventryController
    : public QObject
    , public ProductSearchSource
    , public CategoryListSource
    , public ProductLookupSource
{
    Q_OBJECT
public:
    static constexpr int searchPause = 250; // ms after the last keystroke

    explicit InventryController(QObject *parent = nullptr);

    RxList<CategoryModel> categories;
    RxList<ProductModel> searchResults;
    Rx<bool> isSearching{false};

    const RxList<ProductModel> &productResults() const override { return searchResults; }
    const RxList<CategoryModel> &categoryList() const override { return categories; }
    void searchProductHandler(const QString &text, QLineEdit *field) override;

    // The products of a category matching a text; empty when the search fails (the failure
    // has been shown) or finds nothing.
    QCoro::Task<QList<ProductModel>> searchProductWithCategoryHandler(QString text,
                                                                      QString categoryId) override;
    // The products of a code; nothing for an empty code or a failed search.
    QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) override;

    // Reloads the categories (started when the session registers the controller); a failure
    // keeps the list.
    void getCategorys();
    // The product list the inventory screen reloads when the menu shows it; the stand-in has no
    // such list and only records that it was asked.
    void getProducts() { reloadsAsked.append(QStringLiteral("getProducts")); }
    QStringList reloadsAsked;

private:
    void searchNow();

    QTimer *m_searchTimer;
    QString m_pendingText;
    QPointer<QLineEdit> m_pendingField;
    quint64 m_request = 0;
};
