#pragma once

#include "app/modules/purchases/shared/purchase_line.h"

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

// The line table's captions, the return's too.
using purchase_line::costCaption;
using purchase_line::costIncCaption;
using purchase_line::lineTotalCaption;
using purchase_line::mrpCaption;
using purchase_line::priceCaption;
using purchase_line::qtyCaption;

// Amounts that should be equal but went through binary arithmetic on the way.
bool above(double value, double limit);

} // namespace purchase_messages
