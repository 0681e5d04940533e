#pragma once

// "/orders" and the board's page of orders, which the live order events change (OrderListSource).
void registerOrdersScreens();
