#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The rights and texts the purchase and the expense purchase entries share: their controllers,
// layouts and tests name them from here, so the two entries say the same thing the same way.
namespace purchase_messages {

// "Purchase" and "Expense Purchase": the documents whose rights are "Add …", "Edit …" and
// "Delete …".
inline constexpr QStringView purchase = u"Purchase";
inline constexpr QStringView expensePurchase = u"Expense Purchase";

// The right an entry screen asks: to edit a stored document, or to add one.
inline QStringList entryPermissions(QStringView document, bool edit)
{
    return {(edit ? QStringLiteral("Edit ") : QStringLiteral("Add ")) + document};
}
inline QString deletePermission(QStringView document)
{
    return QStringLiteral("Delete ") + document;
}

inline constexpr QStringView selectSupplier = u"Please select a supplier first";
inline constexpr QStringView paymentType = u"expensePurchase";
inline constexpr QStringView advanceBalance = u"Advance Balance";

// The line table's captions, which also name a field whose text is no number.
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView costCaption = u"Unit Cost (Before Tax)";
inline constexpr QStringView costIncCaption = u"Unit Cost (Inc Tax)";
inline constexpr QStringView lineTotalCaption = u"Line Total";
inline constexpr QStringView mrpCaption = u"MRP";
inline constexpr QStringView priceCaption = u"Unit Selling Price (inc.tax)";

// Amounts that should be equal but went through binary arithmetic on the way.
bool above(double value, double limit);

} // namespace purchase_messages
