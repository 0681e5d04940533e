#pragma once

#include "app/utils/form_helper.h"

#include <QString>
#include <QStringView>

#include <optional>

// The texts of the sales return that its controller, its layouts and their tests share, and how
// the texts of its lines read as numbers.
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

inline QString notANumber(QStringView caption)
{
    return QStringLiteral("Enter a valid number in ") + caption;
}

// A line's text as a number: blank is 0, a text that is no number (a lone point) is none.
inline std::optional<double> number(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text);
    return read.ok() ? std::optional<double>(read.value()) : std::nullopt;
}

inline double numberOrZero(const QString &text)
{
    return number(text).value_or(0);
}

} // namespace sales_return
