#pragma once

// What the benches of the entry screens (a purchase, a sales return) share: a taxed, stock-managed
// product of one variation, told apart by its number, and a key pressed and let go in a cell.

#include "app/data/models/product_model.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace entry_bench {

// Taxed at 5 % and 18 % in turn; costs and prices vary with `n`.
inline ProductModel product(int n)
{
    ProductModel p;
    p.id = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Product %1").arg(n);
    p.sku = QStringLiteral("SKU-%1").arg(n);
    p.isStockManaged = true;
    TaxSchemeModel scheme;
    scheme.value = n % 2 ? 5 : 18;
    p.taxScheme = scheme;
    ProductVariationModel line;
    line.id = QStringLiteral("V%1").arg(n);
    line.purchasePriceExc = 40 + n % 30;
    line.salePriceInc = 50 + n % 40;
    line.mrpInc = 100;
    p.variationLines = QList{line};
    return p;
}

inline void press(QWidget *to, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &up);
}

} // namespace entry_bench
