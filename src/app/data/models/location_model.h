#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/currency_model.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

// Several record files declare their own `Address` (the location's, the reseller partner's,
// the account's), each with different keys; the file's namespace tells them apart.
namespace location_model {

// Postal address of a location. The server spells two of its keys with a capital letter
// ("State", "Country"); lower-case spellings are other records' keys and are not read here.
struct Address
{
    std::optional<QString> buildingNo;
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> landmark;
    std::optional<QString> state;     // "State"
    std::optional<QString> stateCode; // GST state code
    std::optional<QString> country;   // "Country"
    std::optional<qint64> pincode;

    static Address fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const Address &) const = default;
};

} // namespace location_model

// A location (branch) of the business with its document numbering counters.
struct LocationModel
{
    std::optional<location_model::Address> address;
    std::optional<qint64> invoiceNoSeq;
    std::optional<qint64> skuSeq;
    std::optional<qint64> rInvoiceNoSeq;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> business; // id of the owning business
    std::optional<QString> taxNo;
    std::optional<qint64> contactNo;
    // Held as received, whatever its JSON type.
    std::optional<boost::json::value> contactNo2;
    std::optional<QString> mailId;
    std::optional<QString> website;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<qint64> v; // "__v"
    std::optional<CurrencyModel> currency;
    std::optional<qint64> purchaseNoSeq;
    std::optional<qint64> rPurchaseNoSeq;
    std::optional<qint64> transactionNoSeq;
    std::optional<qint64> paymentNoSeq;
    std::optional<qint64> receiptNoSeq;
    std::optional<qint64> journalNoSeq;
    std::optional<qint64> jobSheetSeq;
    // Shown as the location's "ID: " on location cards.
    std::optional<QString> uId;

    static LocationModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const LocationModel &) const = default;
};

QList<LocationModel> locationModelsFromJson(std::string_view text);
std::string locationModelToJson(const LocationModel &location);
