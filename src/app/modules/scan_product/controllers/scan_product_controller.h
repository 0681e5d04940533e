#pragma once

#include <QObject>
#include <QStringList>

// "/scan-product": what a detection of the camera leads to. The scanner page keeps the light
// and the camera switch itself.
class ScanProductController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a detection opens a product: only when its first code has a text. Anything else
    // leaves the camera reading.
    static bool opensProduct(const QStringList &codes);
    // The scanner's page gives way to "/product-info" for the code, so that going back from the
    // product returns to where the scan was started.
    void searchProductWithSku(const QString &sku);
};
