#pragma once

#include "app/modules/purchases/shared/purchase_line.h"

#include <QStringView>

// The texts of the purchase-return entry that its controller, its layouts and their tests share.
namespace add_purchase_return {

inline constexpr QStringView voucherType = u"Purchase Return Voucher";
inline constexpr QStringView addTitle = u"Add Purchase Return";
inline constexpr QStringView editTitle = u"Edit Purchase Return";

// The line table's captions are the purchase's, and name a field whose text is no number.
using purchase_line::costCaption;
using purchase_line::costIncCaption;
using purchase_line::lineTotalCaption;
using purchase_line::mrpCaption;
using purchase_line::priceCaption;
using purchase_line::qtyCaption;

} // namespace add_purchase_return
