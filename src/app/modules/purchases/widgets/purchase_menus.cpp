#include "app/modules/purchases/widgets/purchase_menus.h"

#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace purchase_menus {

namespace {

QList<MenuOption> viewAndEdit(PurchaseListController *list, const PurchaseModel &purchase)
{
    const QPointer guarded(list);
    const PurchaseFamily &family = *list->kind().family;
    return {{u"View"_s, u"visibility"_s,
             [purchase, &family] { purchase_actions::view(purchase, family); }},
            {u"Edit"_s, u"edit"_s, [guarded, purchase] {
                 if (guarded)
                     guarded->editHandler(purchase);
             }}};
}

MenuOption returnOf(PurchaseListController *list, const PurchaseModel &purchase)
{
    const QPointer guarded(list);
    const PurchaseFamily &family = *list->kind().family;
    return {u"Purchase Return"_s, u"receipts"_s, [guarded, purchase, &family] {
                purchase_actions::purchaseReturn(
                    purchase,
                    [guarded] {
                        if (guarded)
                            guarded->getList();
                    },
                    family);
            }};
}

MenuOption printLabels(const PurchaseModel &purchase)
{
    return {u"Print Label"_s, u"print"_s, [purchase] { purchase_actions::printLabels(purchase); }};
}

MenuOption printShare(const PurchaseModel &purchase)
{
    return {u"Print/Share"_s, u"print"_s, [purchase] { purchase_actions::printShare(purchase); }};
}

} // namespace

QList<MenuOption> rowMenu(PurchaseListController *list, const PurchaseModel &purchase)
{
    const QPointer guarded(list);
    const PurchaseFamily &family = *list->kind().family;
    const MenuOption remove{u"Delete"_s, u"delete"_s, [guarded, purchase] {
                                if (guarded)
                                    startTask(guarded->deleteHandler(purchase));
                            }};
    QList<MenuOption> menu = viewAndEdit(list, purchase);
    const bool aPurchase = !purchase.isPurchaseReturn && !list->kind().returns;
    if (!aPurchase || !family.expense)
        menu.append(remove);
    if (aPurchase) {
        if (!family.expense)
            menu.append(printLabels(purchase));
        menu.append(returnOf(list, purchase));
    }
    menu.append(printShare(purchase));
    // The expense purchase's delete stands last, away from the entries a user reaches for.
    if (aPurchase && family.expense)
        menu.append(remove);
    return menu;
}

QList<MenuOption> cardSheet(PurchaseListController *list, const PurchaseModel &purchase)
{
    QList<MenuOption> sheet = viewAndEdit(list, purchase);
    if (!list->kind().family->expense)
        sheet.append(printLabels(purchase));
    if (!purchase.isPurchaseReturn)
        sheet.append(returnOf(list, purchase));
    sheet.append(printShare(purchase));
    sheet.append({u"Print/Share (80MM)"_s, u"receipt_long"_s,
                  [purchase] { purchase_actions::print80(purchase); }});
    return sheet;
}

} // namespace purchase_menus
