#pragma once

// Stand-in for the price-group master's controller until the catalogue feature lands; that
// feature replaces this file with its own controller, providing the same interfaces. It holds the
// business's price groups, loaded once when the session registers it, for the price-group picker.

#include "app/core/rx.h"
#include "app/data/models/price_group_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>

class PriceGroupsController
    : public QObject
    , public PriceGroupListSource
{
    Q_OBJECT
public:
    explicit PriceGroupsController(QObject *parent = nullptr);

    RxList<PriceGroupModel> priceGroups;
    const RxList<PriceGroupModel> &priceGroupList() const override { return priceGroups; }

    // Reloads the price groups (started, not awaited); a failure keeps the list.
    void getData();
};
