#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_group_model.h"
#include "app/data/models/price_group_model.h"

// The location record has an `Address` of its own with other keys; the namespace tells them
// apart.
namespace account_model {

// The account's postal address.
struct Address
{
    std::optional<QString> address;
    std::optional<QString> address2;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode; // GST state code
    std::optional<qint64> pinCode;

    template<typename M = Address>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("address", &M::address), field("address2", &M::address2),
                             field("country", &M::country), field("state", &M::state),
                             field("stateCode", &M::stateCode), field("pinCode", &M::pinCode));
    }
    CODEC_RECORD(Address);
};

} // namespace account_model

// A ledger account: a customer or supplier, a bank or cash account, or any other account. It
// also carries the keys of a staff login. `type` is compared with "sundry-debtors",
// "sundry-creditors", "Bank Accounts" and "Cash-in-hand".
struct AccountModel
{
    std::optional<double> balance;
    std::optional<QString> customId;
    std::optional<double> openingBalance;
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> userName;
    std::optional<QString> userHashKey;
    QList<QString> locations; // ids of the locations the account is used at
    std::optional<qint64> level;
    std::optional<bool> admin;
    std::optional<bool> isFavourite;
    std::optional<QString> name;
    std::optional<bool> isBlocked;
    std::optional<bool> isLoginAllowed;
    std::optional<qint64> phone; // a phone number travels as a JSON number
    std::optional<QString> mailId;
    std::optional<qint64> salary;
    std::optional<boost::json::value> shift; // held as received
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<qint64> v; // "__v"
    std::optional<bool> isCustomer;
    std::optional<QString> business;
    std::optional<QString> gstin;
    std::optional<QString> type;
    // Written, never read: only a caller puts a value here.
    std::optional<boost::json::value> image;
    std::optional<account_model::Address> address;
    std::optional<AccountGroupModel> group;
    std::optional<qint64> sortIndex;
    // The server may send the price group's bare id; it is kept and written back as that id.
    std::optional<codec::Link<PriceGroupModel>> inventoryPriceGroup;
    bool isCostCentreEnabled = false;
    std::optional<QString> pan;

    template<typename M = AccountModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("locations", &M::locations, codec::emptyWhenAbsent),
            field("balance", &M::balance), field("uId", &M::uId),
            field("openingBalance", &M::openingBalance), field("_id", &M::id),
            field("userName", &M::userName), field("pan", &M::pan),
            field("userHashKey", &M::userHashKey), field("level", &M::level),
            field("admin", &M::admin), field("isFavourite", &M::isFavourite),
            field("name", &M::name), field("isBlocked", &M::isBlocked),
            field("isLoginAllowed", &M::isLoginAllowed), field("phone", &M::phone),
            field("mailId", &M::mailId), field("salary", &M::salary), field("shift", &M::shift),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("__v", &M::v), field("isCustomer", &M::isCustomer),
            field("business", &M::business), field("gstin", &M::gstin), field("type", &M::type),
            field("image", &M::image, codec::writeOnly), field("address", &M::address),
            field("group", &M::group), field("inventoryPriceGroup", &M::inventoryPriceGroup),
            field("customId", &M::customId), field("sortIndex", &M::sortIndex),
            field("isCostCentreEnabled", &M::isCostCentreEnabled, codec::byDefault(false)));
    }
    CODEC_RECORD(AccountModel);
};

QList<AccountModel> accountModelsFromJson(std::string_view text);

std::string accountModelToJson(const AccountModel &account);
