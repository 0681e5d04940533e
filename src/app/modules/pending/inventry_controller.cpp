#include "app/modules/pending/inventry_controller.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"

#include <QLineEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

InventryController::InventryController(QObject *parent)
    : QObject(parent)
    , m_searchTimer(new QTimer(this))
{
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(searchPause);
    connect(m_searchTimer, &QTimer::timeout, this, &InventryController::searchNow);
    getCategorys();
}

void InventryController::getCategorys()
{
    QCoro::connect(api::list<CategoryModel>(u"category"_s), this,
                   [this](api::Result<QList<CategoryModel>> found) {
                       if (api::failureToast(found))
                           categories.assign(std::move(*found));
                   });
}

QCoro::Task<QList<ProductModel>>
InventryController::searchProductWithCategoryHandler(QString text, QString categoryId)
{
    api::Result<QList<ProductModel>> found =
        co_await ProductServices::searchProducts(std::move(text), {}, std::move(categoryId));
    co_return found ? std::move(*found) : QList<ProductModel>{};
}

QCoro::Task<std::optional<QList<ProductModel>>>
InventryController::searchProductWithSkuHandler(QString sku)
{
    if (sku.isEmpty())
        co_return std::nullopt;
    api::Result<QList<ProductModel>> found =
        co_await ProductServices::searchProducts({}, std::move(sku));
    if (!found)
        co_return std::nullopt;
    co_return std::move(*found);
}

void InventryController::searchProductHandler(const QString &text, QLineEdit *field)
{
    searchResults.assign({});
    m_searchTimer->stop();
    m_pendingText = text;
    m_pendingField = field;
    isSearching = true;
    m_searchTimer->start();
}

// The reply of a search that newer typing has replaced is dropped: the results are always
// those of the text in the box.
void InventryController::searchNow()
{
    const quint64 request = ++m_request;
    if (m_pendingText.isEmpty()) {
        isSearching = false;
        return;
    }
    QPointer<QLineEdit> field = m_pendingField;
    QCoro::connect(ProductServices::searchProducts(m_pendingText), this,
                   [this, request, field](api::Result<QList<ProductModel>> found) {
                       if (request != m_request)
                           return;
                       isSearching = false;
                       if (!found)
                           return;
                       searchResults.assign(std::move(*found));
                       if (field) {
                           const QString text = field->text();
                           field->setText(QString());
                           field->setText(text);
                           field->setCursorPosition(int(text.size()));
                       }
                   });
}
