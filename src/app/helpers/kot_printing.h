#pragma once

#include "app/data/models/order_model.h"

#include <functional>

// The kitchen ticket of an order, printed by the print feature, which sets `printKotFromOrder`
// when it registers (its print controller builds the KOT and sends it to the configured
// printers). Screens that print an order's KOT call `print`; while no print feature has set the
// hook, the user is told that KOT printing is not available instead of nothing happening.
struct KotPrinting
{
    static inline std::function<void(const OrderModel &order)> printKotFromOrder;

    // True when the order went to the printer hook.
    static bool print(const OrderModel &order);
};
