#pragma once

#include <QStringView>

// The texts of the quotations list that its screen, cards, the entry and the tests share.
namespace quotations {

inline constexpr QStringView listTitle = u"Quotations";
inline constexpr QStringView newQuotation = u"New Quotation";
inline constexpr QStringView numberLabel = u"Quote No: ";
inline constexpr QStringView smallNumberLabel = u"Invoice No: ";
inline constexpr QStringView removeQuestion = u"Are you sure you want to remove";
inline constexpr QStringView deleted = u"Quote Deleted";

} // namespace quotations
