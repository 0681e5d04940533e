#pragma once

// Stand-in for the sales list controller until the sales feature lands; that feature replaces
// this file with its own controller of the same name. Only what the point of sale changes is
// here: the observable list of sales, newest first, into which a saved sale goes at the top (or
// in place of its earlier version). The real controller loads its first page; the stand-in
// starts empty.

// Not provided to the registry: the routes still run their placeholder controller under this name
// (the menu's reloads are recorded there), so the point of sale keeps the list current only where
// a controller of this type is registered.

#include "app/core/rx.h"
#include "app/data/models/sale_model.h"

#include <QObject>

class SalesController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"SalesController";
    using QObject::QObject;

    RxList<SaleModel> sales;
};
