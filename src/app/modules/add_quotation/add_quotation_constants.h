#pragma once

#include <QStringView>

// The texts of the quotation entry that its screen, controller and tests share.
namespace add_quotation {

inline constexpr QStringView addTitle = u"Add Quotation";
inline constexpr QStringView editTitle = u"Edit Quotation";
inline constexpr QStringView voucherType = u"Quotation";
inline constexpr QStringView inclusive = u"Inclusive";
inline constexpr QStringView exclusive = u"Exclusive";
inline constexpr QStringView noCustomer = u"Please select a customer";
inline constexpr QStringView noName = u"Please select a product or enter a product name";
inline constexpr QStringView notANumber = u"Some Error Occured";
inline constexpr QStringView removed = u"Item Removed";
inline constexpr QStringView noUpdateId =
    u"Something went wrong, Update Id not found with the payload";
inline constexpr QStringView saved = u"Quotation has been saved successfully";
inline constexpr QStringView updated = u"Quotation has been updated successfully";
inline constexpr QStringView dateCaption = u"Date";
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView priceCaption = u"Price";
inline constexpr QStringView discountCaption = u"Discount";
inline constexpr QStringView mrpCaption = u"Mrp";
inline constexpr QStringView quotationDiscountCaption = u"Discount";

} // namespace add_quotation
