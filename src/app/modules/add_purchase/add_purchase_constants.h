#pragma once

#include "app/modules/purchases/shared/purchase_messages.h"

#include <QStringView>

// The texts of the purchase entry that its controller, its layouts and their tests share.
namespace add_purchase {

inline constexpr QStringView voucherType = u"Purchase Voucher";
inline constexpr QStringView addTitle = u"Add Purchase";
// The large layout follows it with the purchase's number; the small one shows it bare.
inline constexpr QStringView editTitle = u"Edit Purchase #";
inline constexpr QStringView smallEditTitle = u"Edit Purchase";
// The line table's captions, the purchase family's own.
using purchase_messages::costCaption;
using purchase_messages::costIncCaption;
using purchase_messages::mrpCaption;
using purchase_messages::priceCaption;
using purchase_messages::qtyCaption;

} // namespace add_purchase
