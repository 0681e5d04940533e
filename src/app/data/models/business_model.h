#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/location_model.h"

// Marks a playground business: a second business a user creates under a real one to try
// things out. The business switch treats such a business specially.
struct Playground
{
    // Required when read: a "playground" object without it fails the business.
    bool isForPlayground = false;
    std::optional<QString> parentBusiness; // id of the real business
    std::optional<QString> name;

    template<typename M = Playground>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("isForPlayground", &M::isForPlayground),
                             field("parentBusiness", &M::parentBusiness), field("name", &M::name));
    }
    CODEC_RECORD(Playground);
};

namespace business_model {

// Postal address of the reseller partner. Not the location's address: lower-camel-case keys,
// a city, and a postal code held as text.
struct Address
{
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode;
    std::optional<QString> pinCode;

    template<typename M = Address>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("address1", &M::address1), field("address2", &M::address2),
                             field("city", &M::city), field("country", &M::country),
                             field("state", &M::state), field("stateCode", &M::stateCode),
                             field("pinCode", &M::pinCode));
    }
    CODEC_RECORD(Address);
};

} // namespace business_model

// The reseller partner through which a business was sold.
struct OrvanePartnerModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isActive;
    std::optional<QString> companyName;
    // Unlike the business's, both numbers must be JSON integers.
    std::optional<qint64> contactNo;
    std::optional<qint64> contactNo2;
    std::optional<QString> mailId;
    std::optional<QString> website;
    std::optional<QString> gstin;
    std::optional<business_model::Address> address;
    std::optional<QString> logoLight; // logo for light backgrounds
    std::optional<QString> logoDark;  // logo for dark backgrounds

    template<typename M = OrvanePartnerModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("isActive", &M::isActive), field("companyName", &M::companyName),
                             field("contactNo", &M::contactNo), field("contactNo2", &M::contactNo2),
                             field("mailId", &M::mailId), field("website", &M::website),
                             field("gstin", &M::gstin), field("address", &M::address),
                             field("logoLight", &M::logoLight), field("logoDark", &M::logoDark));
    }
    CODEC_RECORD(OrvanePartnerModel);
};

// A business (company) that uses the system. Time stamps keep the zone their text names.
struct BusinessModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    // Absent when the server left the locations out; an empty list is a business without any.
    std::optional<QList<LocationModel>> locations;
    std::optional<qint64> contactNo;
    std::optional<qint64> branches;
    std::optional<boost::json::value> contactNo2; // held as received, whatever its JSON type
    std::optional<QString> mailId;
    std::optional<QString> gstin; // GSTIN in India, a VAT number elsewhere
    std::optional<QString> country;
    std::optional<QString> logo; // downloaded and cached by the client
    std::optional<QString> website;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<FinancialYearModel> financialYear;
    std::optional<QString> logoUrl; // carried, not used
    std::optional<bool> showLocationDataOnInvoice;
    // False after reading when the server sent none; a record made in code may leave it empty.
    std::optional<bool> isActive;
    std::optional<OrvanePartnerModel> parentResellerPartner;
    // The server sometimes sends only the currency's id; that reads as no currency.
    std::optional<CurrencyModel> currency;
    std::optional<Playground> playground; // absent for an ordinary business

    template<typename M = BusinessModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("logo", &M::logo),
            field("showLocationDataOnInvoice", &M::showLocationDataOnInvoice),
            field("name", &M::name), field("gstin", &M::gstin), field("locations", &M::locations),
            field("contactNo", &M::contactNo), field("branches", &M::branches),
            field("country", &M::country), field("contactNo2", &M::contactNo2),
            field("mailId", &M::mailId), field("website", &M::website),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("financialYear", &M::financialYear), field("logoUrl", &M::logoUrl),
            field("parentResellerPartner", &M::parentResellerPartner),
            field("isActive", &M::isActive, codec::byDefault(false)),
            field("currency", &M::currency, codec::recordOrId),
            field("playground", &M::playground));
    }
    CODEC_RECORD(BusinessModel);
};

// The list of the user's businesses; every element must be an object.
QList<BusinessModel> businessModelsFromJson(std::string_view text);

// The body of a business registration.
std::string businessModelToJson(const BusinessModel &business);
