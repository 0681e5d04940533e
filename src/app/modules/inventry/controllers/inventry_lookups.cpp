#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/utils/start_task.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

QCoro::Task<QList<ProductModel>>
InventryController::searchProductWithCategoryHandler(QString text, QString categoryId)
{
    api::Result<QList<ProductModel>> found =
        co_await ProductServices::searchProducts(std::move(text), {}, std::move(categoryId));
    if (!found) {
        api::failureToast(found.error());
        co_return QList<ProductModel>{};
    }
    co_return std::move(*found);
}

QCoro::Task<std::optional<QList<ProductModel>>>
InventryController::searchProductWithSkuHandler(QString sku)
{
    if (sku.isEmpty())
        co_return std::nullopt;
    api::Result<QList<ProductModel>> found =
        co_await ProductServices::searchProducts({}, std::move(sku));
    if (!found) {
        api::failureToast(found.error());
        co_return std::nullopt;
    }
    co_return std::move(*found);
}

void InventryController::searchProductHandler(const QString &text, QLineEdit *field)
{
    searchResults.assign({});
    m_pendingText = text;
    m_pendingField = field;
    isSearching = true;
    m_searchTimer->start();
}

// Only the latest search's reply counts: a slower reply of text typed before is dropped, so the
// results are always those of the text in the box.
void InventryController::searchNow()
{
    const quint64 search = ++m_search;
    if (m_pendingText.isEmpty()) {
        isSearching = false;
        return;
    }
    QPointer<QLineEdit> field = m_pendingField;
    startTask(ProductServices::searchProducts(m_pendingText), this,
              [this, search, field](api::Result<QList<ProductModel>> found) {
                  if (search != m_search)
                      return;
                  isSearching = false;
                  if (!found) {
                      api::failureToast(found.error());
                      return;
                  }
                  searchResults.assign(std::move(*found));
                  // The box computes its options when its text changes: the same text set
                  // again makes it read the new results.
                  if (field) {
                      const QString text = field->text();
                      field->setText(QString());
                      field->setText(text);
                      field->setCursorPosition(int(text.size()));
                  }
              });
}
