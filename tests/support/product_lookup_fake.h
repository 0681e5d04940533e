#pragma once

// The inventory's product look-ups as a test answers them, for the entry screens that find
// products by code or by search (they reach the inventory through ProductLookupSource).

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"

#include <QTimer>

#include <QCoroSignal>

#include <memory>

namespace product_lookup {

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

} // namespace product_lookup
