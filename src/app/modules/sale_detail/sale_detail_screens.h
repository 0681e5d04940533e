#pragma once

// The sale detail page and its controller for the route table.
void registerSaleDetailScreens();
