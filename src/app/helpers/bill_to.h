#pragma once

#include "app/data/models/account_model.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// What the selling screens share about the bill's customer and tax type: the type a business
// that puts its tax first sells under, the user's default POS customer, and a new customer's
// record from the texts of "Bill To".
namespace bill_to {

// "Domestic" under VAT, "LGST" under GST, for a business whose tax comes first; the empty text
// otherwise (no tax on the lines).
QString taxFirstType();

// The user's default POS customer as the server has it; nothing when the user names none, when
// nobody has that id or the search failed (the REST client has shown its message).
QCoro::Task<std::optional<AccountModel>> defaultPosCustomer();

// A whole number of the customer's record typed into a field of digits: none when blank, and none
// with the refusal naming the field when it holds more digits than the record's integer takes.
std::optional<qint64> wholeNumber(const QString &typed, const QString &field, QString *refusal);

struct Texts
{
    QString name;
    QString phone;
    QString address;
    QString country;
    QString state;
    QString stateCode;
    QString pincode;
};

// A sundry debtor of the selected location; `refusal` names the first of the phone and the
// pincode that cannot be the record's integer (the record is then not to be sent).
AccountModel newCustomer(const Texts &texts, QString *refusal);

// The selected location's id, the empty text without one.
QString locationId();

} // namespace bill_to
