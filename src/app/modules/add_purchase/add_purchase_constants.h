#pragma once

#include "app/utils/form_helper.h"

#include <QString>
#include <QStringView>

#include <optional>

// The texts of the purchase entry that its controller, its layouts and their tests share, and
// how the texts of its lines and figures read as numbers.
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

inline QString notANumber(QStringView caption)
{
    return QStringLiteral("Enter a valid number in ") + caption;
}

// A text as a number: blank is 0, a text that is no number (a lone point) is none.
inline std::optional<double> number(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text);
    return read.ok() ? std::optional<double>(read.value()) : std::nullopt;
}

// The same for the totals, which a half-typed figure must not stop: it counts as 0 until it is
// a number.
inline double numberOrZero(const QString &text)
{
    return number(text).value_or(0);
}

} // namespace add_purchase
