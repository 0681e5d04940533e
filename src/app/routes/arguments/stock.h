#pragma once

// What the routes of the stock vouchers and the stock transfer orders are opened with
// (app/routes/route.h says how route arguments work). An area that opens one of them includes this
// header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

#include <boost/json/object.hpp>

#include <functional>
#include <optional>

namespace route_args {

// "/add-stock-journal": the stock journal to load for editing, by its id.
struct AddStockJournal
{
    bool isEditMode = false;
    QString id;
};

// "/add-stock-adjustment": the physical stock voucher to load for editing, by its id.
struct AddStockAdjustment
{
    bool isEditMode = false;
    QString id;
};

// "/stock-transfer-order-details": the order, by its id.
struct StockTransferOrderDetails
{
    QString id;
};

// "/add-stock-transfer-order": an order to edit (its JSON object, as the server sent it: the
// order's record belongs to its feature), or a new one; `callback` runs when the entry closes.
struct AddStockTransferOrder
{
    bool isEditMode = false;
    std::optional<boost::json::object> order;
    std::function<void()> callback;
};

} // namespace route_args
