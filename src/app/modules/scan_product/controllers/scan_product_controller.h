#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

// "/scan-product": what a detection of the camera, or a code typed into the page (a barcode
// scanner types one and Enter), leads to. The scanner page keeps the light and the camera switch
// itself.
class ScanProductController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A typed code being looked up: a scanner's second Enter meanwhile opens nothing more.
    Rx<bool> isLooking{false};

    // Whether a detection opens a product: only when its first code has a text. Anything else
    // leaves the camera reading.
    static bool opensProduct(const QStringList &codes);
    // The scanner's page gives way to "/product-info" for the code, so that going back from the
    // product returns to where the scan was started.
    void searchProductWithSku(const QString &sku);
    // A typed code: looked up first, so that a code of no product says "No product found" and
    // the page stays for the next one; a product's code gives way to its information as a
    // camera's does.
    QCoro::Task<> searchTypedCode(QString code);
};
