#pragma once

// The products the classic POS's cases sell, found through the test's own product look-ups.

#include "app/core/provided.h"
#include "app/data/models/product_model.h"
#include "support/product_lookup_fake.h"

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

using product_lookup::FakeLookup;
using product_lookup::provideLookup;

} // namespace lookup_double
