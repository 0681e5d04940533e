#pragma once

// Stand-in for the draft-sales list controller until the sales feature lands; that feature
// replaces this file with its own controller of the same name. Only what the point of sale
// changes is here: the observable list of drafts, into which a new draft goes at the top. The
// real controller is made with its screen and loads the drafts; the stand-in starts empty.

// Not provided to the registry: the routes still run their placeholder controller under this name
// (the menu's reloads are recorded there), so the point of sale keeps the list current only where
// a controller of this type is registered.

#include "app/core/rx.h"
#include "app/data/models/sale_model.h"

#include <QObject>

class DraftSalesController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"DraftSalesController";
    using QObject::QObject;

    RxList<SaleModel> sales;
};
