#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/currency_model.h"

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

    template<typename M = Address>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("buildingNo", &M::buildingNo), field("address1", &M::address1),
                             field("address2", &M::address2), field("landmark", &M::landmark),
                             field("State", &M::state), field("Country", &M::country),
                             field("pincode", &M::pincode), field("stateCode", &M::stateCode));
    }
    CODEC_RECORD(Address);
};

} // namespace location_model

// A location (branch) of the business with its document numbering counters. Time stamps keep
// the zone their text names (UTC with a designator, local without).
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

    template<typename M = LocationModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("address", &M::address), field("invoiceNoSeq", &M::invoiceNoSeq),
            field("skuSeq", &M::skuSeq), field("rInvoiceNoSeq", &M::rInvoiceNoSeq),
            field("purchaseNoSeq", &M::purchaseNoSeq), field("journalNoSeq", &M::journalNoSeq),
            field("rPurchaseNoSeq", &M::rPurchaseNoSeq),
            field("transactionNoSeq", &M::transactionNoSeq),
            field("paymentNoSeq", &M::paymentNoSeq), field("jobSheetSeq", &M::jobSheetSeq),
            field("receiptNoSeq", &M::receiptNoSeq), field("taxNo", &M::taxNo),
            field("_id", &M::id), field("name", &M::name), field("business", &M::business),
            field("contactNo", &M::contactNo), field("contactNo2", &M::contactNo2),
            field("mailId", &M::mailId), field("website", &M::website),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("__v", &M::v), field("currency", &M::currency), field("uId", &M::uId));
    }
    CODEC_RECORD(LocationModel);
};

QList<LocationModel> locationModelsFromJson(std::string_view text);

std::string locationModelToJson(const LocationModel &location);
