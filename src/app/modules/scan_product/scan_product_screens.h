#pragma once

#include <QStringList>

// "/scan-product".
void registerScanProductScreens();

namespace scan_product {

// Whether a detection opens a product: only when its first code has a text. Anything else
// leaves the camera reading.
bool opensProduct(const QStringList &codes);
// The scanner's page gives way to "/product-info" for the code, so that going back from the
// product returns to where the scan was started.
void searchProductWithSku(const QString &sku);

} // namespace scan_product
