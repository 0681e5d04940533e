#pragma once

// What the routes of the points of sale, the day register and the tables are opened with
// (app/routes/route.h says how route arguments work). An area that opens one of them includes this
// header, never the feature that shows it.

#include "app/data/models/day_register_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/table_model.h"
#include "app/routes/route_names.h"

#include <optional>

namespace route_args {

// "/pos-v2": a saved sale to edit, or a draft to continue (`sale` without `isEditMode`); a
// tables order, new (`order` holds only its table) or being changed (`isEditOrder`).
struct PosV2
{
    bool isEditMode = false;
    std::optional<SaleModel> sale{};
    bool isOrderMode = false;
    bool isEditOrder = false;
    std::optional<OrderModel> order{};
};

// "/pos": the classic point of sale, on a saved sale to edit.
struct Pos
{
    bool isEditMode = false;
    std::optional<SaleModel> sale{};
};

// "/add-day-register": the register to edit; without arguments the form adds one.
struct AddDayRegister
{
    DayRegisterModel dayRegister;
};

// "/add-table": the table to edit; without arguments the form adds one.
struct AddTable
{
    TableModel table;
};

} // namespace route_args
