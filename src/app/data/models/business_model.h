#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/location_model.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

// Marks a playground business: a second business a user creates under a real one to try
// things out. The business switch treats such a business specially.
struct Playground
{
    // Required when read: a "playground" object without it fails the business.
    bool isForPlayground = false;
    std::optional<QString> parentBusiness; // id of the real business
    std::optional<QString> name;

    static Playground fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const Playground &) const = default;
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

    static Address fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const Address &) const = default;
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

    static OrvanePartnerModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const OrvanePartnerModel &) const = default;
};

// A business (company) that uses the system.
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
    std::optional<CurrencyModel> currency;
    std::optional<Playground> playground; // absent for an ordinary business

    static BusinessModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const BusinessModel &) const = default;
};

QList<BusinessModel> businessModelsFromJson(std::string_view text);
std::string businessModelToJson(const BusinessModel &business);
