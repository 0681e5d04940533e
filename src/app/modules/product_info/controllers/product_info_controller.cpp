#include "app/modules/product_info/controllers/product_info_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/helpers/location_helper.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {} // namespace

ProductInfoController::ProductInfoController()
    : canViewPurchaseCost(product_summary::canViewPurchaseCost())
{
    selectedLocations.assign(product_summary::ownLocationChoices());
    const std::optional<route_args::ProductInfo> arguments =
        PageStack::arguments(routes::productInfo);
    if (!arguments || arguments->sku.trimmed().isEmpty())
        return;
    sku = arguments->sku.trimmed();
    reload();
}

void ProductInfoController::reload()
{
    if (!sku.isEmpty())
        QCoro::connect(getProductData(sku), this, [] {});
}

QCoro::Task<> ProductInfoController::getProductData(QString code)
{
    QPointer self(this);
    const quint64 serial = ++m_serial;
    isLoading = true;
    QCoro::Task<api::Result<QList<ProductModel>>> looking =
        ProductServices::searchProducts(QString(), code);
    const api::Result<QList<ProductModel>> found = co_await std::move(looking);
    if (!self || serial != m_serial)
        co_return;
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, u"No Matching Product Found"_s);
    } else {
        ProductModel first = found->first();
        if (!first.images.isEmpty()) {
            QList<QString> reversed = first.images;
            std::reverse(reversed.begin(), reversed.end());
            images = reversed;
            selectedImageIndex = int(reversed.size()) - 1;
        } else {
            // Another product's pictures must not stay under this one's name.
            images = QList<QString>();
            selectedImageIndex = 0;
        }
        if (std::optional<ProductInfo> texts = product_summary::priceTexts(first, true))
            productInfo = *texts;
        else
            productInfo = ProductInfo{};
        product = std::move(first);
    }
    isLoading = false;
}

QList<ProductVariationModel> ProductInfoController::batches() const
{
    const QList<ProductVariationModel> all =
        product().variationLines.value_or(QList<ProductVariationModel>());
    const QStringList chosen = product_summary::chosenIds(selectedLocations());
    if (chosen.isEmpty())
        return all;
    QList<ProductVariationModel> out;
    for (const ProductVariationModel &batch : all)
        if (chosen.contains(batch.location.value_or(QString())))
            out.append(batch);
    return out;
}

QString ProductInfoController::getMaxDiscountPercentage() const
{
    return product_summary::maxDiscountPercentage(product());
}

QString ProductInfoController::getMaxMrp() const
{
    return product_summary::maxMrp(product());
}

QString ProductInfoController::getLocationName(const QString &id)
{
    return getLocationNameFromId(id);
}
