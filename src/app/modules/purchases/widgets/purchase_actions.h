#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/purchase_family.h"

#include <functional>

// What the purchase lists, their cards and the purchase page do with one voucher of a family
// (purchases of stock or expense purchases). Each entry screen opened here runs `reload` when it
// closes, so the list or page that opened it shows what was saved.
namespace purchase_actions {

void view(const PurchaseModel &purchase, const PurchaseFamily &family = PurchaseFamily::stock());
// The purchase entry on the voucher; a return's entry for a return.
void edit(const PurchaseModel &purchase, std::function<void()> reload,
          const PurchaseFamily &family = PurchaseFamily::stock());
// A new voucher of the family.
void newPurchase(std::function<void()> reload, const PurchaseFamily &family);
// The barcode labels of the voucher's lines.
void printLabels(const PurchaseModel &purchase);
// A new return of this purchase.
void purchaseReturn(const PurchaseModel &purchase, std::function<void()> reload,
                    const PurchaseFamily &family = PurchaseFamily::stock());
// A new return of no purchase, its lines added by hand.
void newReturn(std::function<void()> reload,
               const PurchaseFamily &family = PurchaseFamily::stock());
// The voucher from the user's purchase templates.
void printShare(const PurchaseModel &purchase);
// The voucher on an 80 mm roll, in its preview.
void print80(const PurchaseModel &purchase);

} // namespace purchase_actions
