#pragma once

// The inventory's product look-ups as a test answers them, and the products its cases sell or
// return: the POS screens and the sales return find products through these look-ups only.

#include "app/core/provided.h"
#include "app/data/models/product_model.h"
#include "app/helpers/picker_sources.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QCoroSignal>

#include <memory>
#include <optional>

namespace lookup_double {

// A product of `batches` batches at a price, with the tax rate of its scheme.
inline ProductModel product(const QString &id, double price = 100, double rate = 18,
                            int batches = 1, const QString &taxId = QStringLiteral("1001"))
{
    ProductModel p;
    p.id = id;
    p.name = QStringLiteral("Product ") + id;
    p.sku = QStringLiteral("SKU-") + id;
    p.taxId = taxId;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    QList<ProductVariationModel> lines;
    for (int i = 0; i < batches; ++i) {
        ProductVariationModel batch;
        batch.id = id + QStringLiteral("-b%1").arg(i);
        batch.location = QStringLiteral("L1");
        batch.salePriceInc = price;
        batch.mrpInc = price + 20;
        batch.purchasePriceExc = price / 2;
        lines.append(batch);
    }
    p.variationLines = lines;
    return p;
}

// The inventory's look-ups, answered by the test: each reply waits until the test releases it
// (release(i)), or comes at once when `immediate` is set.
class FakeLookup : public ProductLookupSource
{
public:
    struct Pending
    {
        QString text;
        QString category;
        QList<ProductModel> reply;
        std::shared_ptr<QTimer> gate;
    };

    bool immediate = true;
    QList<ProductModel> searchReply;
    std::optional<QList<ProductModel>> skuReply;
    QList<Pending> searches;
    QStringList skusAsked;

    QCoro::Task<QList<ProductModel>> searchProductWithCategoryHandler(QString text,
                                                                      QString categoryId) override
    {
        Pending pending{text, categoryId, searchReply, std::make_shared<QTimer>()};
        pending.gate->setSingleShot(true);
        searches.append(pending);
        if (!immediate)
            co_await qCoro(pending.gate.get(), &QTimer::timeout);
        co_return pending.reply;
    }
    QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) override
    {
        skusAsked.append(sku);
        co_return skuReply;
    }
    // Lets search `i` answer now.
    void release(qsizetype i) { searches[i].gate->start(0); }
};

// Installs `lookup` as the inventory's look-ups for the life of the returned guard.
inline std::shared_ptr<void> provideLookup(FakeLookup *lookup)
{
    provided::provide<ProductLookupSource>([lookup] { return lookup; });
    return std::shared_ptr<void>(nullptr,
                                 [](void *) { provided::provide<ProductLookupSource>({}); });
}

} // namespace lookup_double
