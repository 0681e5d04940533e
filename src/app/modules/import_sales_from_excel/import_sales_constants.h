#pragma once

#include <QStringView>

// The texts of the sales import that its controller, screen and tests share.
namespace import_sales {

inline constexpr QStringView title = u"Import Sales From Excel";
inline constexpr QStringView saleVoucher = u"Sale Voucher";
inline constexpr QStringView noDefaultSeries = u"No default voucher series found";
inline constexpr QStringView selectProduct = u"Please Select Product";
inline constexpr QStringView selectDate = u"Please Select Date";
inline constexpr QStringView selectCustomerColumn = u"Please Select Customer Column";
inline constexpr QStringView selectQuantityColumn = u"Please Select Quantity Column";
inline constexpr QStringView differentColumns = u"Please Select Different Columns";
inline constexpr QStringView customerData = u"Please add customer data first";
inline constexpr QStringView notSupported = u"Not Supported";
inline constexpr QStringView customId = u"customId";

// The endings of the error and success lines, after the row's number and ":> ".
inline constexpr QStringView missingQuantity = u"Missing Quantity";
inline constexpr QStringView missingData = u"Missing Data";
inline constexpr QStringView customerNotFound = u"Customer Not Found";
inline constexpr QStringView processingError = u"Error while processing";
inline constexpr QStringView notSaved = u"Sale has not been saved";
inline constexpr QStringView saved = u"Sale has been saved successfully";

} // namespace import_sales
