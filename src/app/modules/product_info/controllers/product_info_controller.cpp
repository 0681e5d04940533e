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

namespace {

// The first product the code finds, or none.
QCoro::Task<api::Result<std::optional<ProductModel>>> firstFound(QString code)
{
    QCoro::Task<api::Result<QList<ProductModel>>> looking =
        ProductServices::searchProducts(QString(), code);
    api::Result<QList<ProductModel>> found = co_await std::move(looking);
    if (!found)
        co_return found.error();
    if (found->isEmpty())
        co_return std::optional<ProductModel>();
    co_return std::optional(found->first());
}

} // namespace

ProductInfoController::ProductInfoController()
    : product(api::SingleRecord<ProductModel>::MaybeSource([this] { return firstFound(sku); }))
    , canViewPurchaseCost(product_summary::canViewPurchaseCost())
{
    // A look-up that fails or finds nothing keeps what was shown (a failure told in the
    // client's text first).
    product.failure = api::FailureToast::followedBy(u"No Matching Product Found"_s);
    product.missing = u"No Matching Product Found"_s;
    connect(&product, &RxBase::changed, this, &ProductInfoController::takeProduct);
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
        product.reload();
}

void ProductInfoController::takeProduct()
{
    const ProductModel &first = product();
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
    productInfo = product_summary::priceTexts(first, true).value_or(ProductInfo{});
}

QList<ProductVariationModel> ProductInfoController::batches() const
{
    QList<ProductVariationModel> all =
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
