#pragma once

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

// The line table's captions, which also name a field whose text is no number.
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView costCaption = u"Unit Cost (Before Tax)";
inline constexpr QStringView costIncCaption = u"Unit Cost (Inc Tax)";
inline constexpr QStringView lineTotalCaption = u"Line Total";
inline constexpr QStringView mrpCaption = u"MRP";
inline constexpr QStringView priceCaption = u"Unit Selling Price (inc.tax)";

} // namespace add_purchase
