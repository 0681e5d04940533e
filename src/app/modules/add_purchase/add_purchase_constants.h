#pragma once

#include "app/modules/purchases/shared/purchase_line.h"

#include <QStringView>

// The texts of the purchase entry that its controller, its layouts and their tests share.
namespace add_purchase {

inline constexpr QStringView voucherType = u"Purchase Voucher";
inline constexpr QStringView addTitle = u"Add Purchase";
// The large layout follows it with the purchase's number; the small one shows it bare.
inline constexpr QStringView editTitle = u"Edit Purchase #";
inline constexpr QStringView smallEditTitle = u"Edit Purchase";
inline constexpr QStringView paymentType = u"expensePurchase";
inline constexpr QStringView advanceBalance = u"Advance Balance";

// The line table's captions, the return's too.
using purchase_line::costCaption;
using purchase_line::costIncCaption;
using purchase_line::lineTotalCaption;
using purchase_line::mrpCaption;
using purchase_line::priceCaption;
using purchase_line::qtyCaption;

} // namespace add_purchase
