#pragma once

#include "app/modules/add_purchase/add_purchase_constants.h"

#include <QStringView>

// The texts of the purchase-return entry that its controller, its layouts and their tests share.
namespace add_purchase_return {

inline constexpr QStringView voucherType = u"Purchase Return Voucher";
inline constexpr QStringView addTitle = u"Add Purchase Return";
inline constexpr QStringView editTitle = u"Edit Purchase Return";

// The line table's captions are the purchase's, and name a field whose text is no number.
using add_purchase::costCaption;
using add_purchase::costIncCaption;
using add_purchase::lineTotalCaption;
using add_purchase::mrpCaption;
using add_purchase::priceCaption;
using add_purchase::qtyCaption;

} // namespace add_purchase_return
