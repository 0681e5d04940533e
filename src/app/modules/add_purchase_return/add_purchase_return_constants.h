#pragma once

#include <QStringView>

// The texts of the purchase-return entry that its controller, its layouts and their tests share.
namespace add_purchase_return {

inline constexpr QStringView voucherType = u"Purchase Return Voucher";
inline constexpr QStringView addTitle = u"Add Purchase Return";
inline constexpr QStringView editTitle = u"Edit Purchase Return";

} // namespace add_purchase_return
