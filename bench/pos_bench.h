#pragma once

// What the POS benches share: a simple product of one variation, told apart by its number, and
// a main for benchmarks that need widgets.

#include "app/data/models/product_model.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace pos_bench {

// Not stock-managed and not variable, so a scan adds it at once; prices vary with `n`.
inline ProductModel product(int n)
{
    ProductModel p;
    p.id = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Product %1").arg(n);
    p.isVariable = false;
    p.isStockManaged = false;
    ProductVariationModel v;
    v.id = QStringLiteral("V%1").arg(n);
    v.salePriceInc = 10 + n % 90 + 0.25;
    v.mrpInc = 120;
    v.purchasePriceExc = 5;
    p.variationLines = QList{v};
    return p;
}

inline int runWithWidgets(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pos_bench
