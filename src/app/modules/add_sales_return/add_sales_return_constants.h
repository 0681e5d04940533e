#pragma once

#include <QStringView>

// The texts of the sales return that its controller, its layouts and their tests share.
namespace sales_return {

inline constexpr QStringView voucherType = u"Sale Return Voucher";
inline constexpr QStringView addTitle = u"Add Sales Return";
// The large layout follows it with the return's number; the small one shows it bare.
inline constexpr QStringView editTitle = u"Edit Sales Return #";
inline constexpr QStringView smallEditTitle = u"Edit Sales Return";

// The line table's captions, which also name a field whose text is no number.
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView mrpCaption = u"Mrp";
inline constexpr QStringView priceCaption = u"Price";
inline constexpr QStringView discountCaption = u"Discount";

} // namespace sales_return
