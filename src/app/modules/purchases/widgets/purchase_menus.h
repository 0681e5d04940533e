#pragma once

#include "app/data/models/purchase_model.h"
#include "app/widgets/option_menu.h"

class PurchaseListController;

// What a purchase list offers for one of its vouchers, in order: a row's menu on the grid (the
// purchase list's "View", "Edit", "Delete", "Print Label", "Purchase Return", "Print/Share"; the
// expense purchase list's "View", "Edit", "Purchase Return", "Print/Share", "Delete"; the return
// lists' "View", "Edit", "Delete", "Print/Share"), and a card's sheet, which adds
// "Print/Share (80MM)" and leaves out "Delete" (and the expense lists' "Print Label"). What an
// entry does goes through the list's controller, which may be gone by then.
namespace purchase_menus {

QList<MenuOption> rowMenu(PurchaseListController *list, const PurchaseModel &purchase);
QList<MenuOption> cardSheet(PurchaseListController *list, const PurchaseModel &purchase);

} // namespace purchase_menus
