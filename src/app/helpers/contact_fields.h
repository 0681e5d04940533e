#pragma once

#include "app/core/form_field.h"
#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"

#include <QString>

#include <optional>

namespace bill_to {
struct Texts;
}

namespace entry_screen {

// The contact fields of a sale entry's customer, held by the entry: filled from a picked account
// (its name, phone and address; a pincode it has none of is kept) or loaded from a stored sale
// (its customer and shipping address), and the shipping address the entry sends. Its members
// are defined with the rest of the entry kit, in entry_screen.cpp.
struct ContactFields
{
    ContactFields() = default;
    // An entry whose name and phone fields are captioned otherwise (the till's "Customer" and
    // "Phone No", the cart's "Name").
    ContactFields(const QString &nameLabel, const QString &phoneLabel);

    TextField customerNameController{QStringLiteral("Customer/Supplier")};
    TextField phoneController{QStringLiteral("Phone")};
    TextField emailController{QStringLiteral("Email")};
    TextField address1Controller{QStringLiteral("Address")};
    TextField address2Controller{QStringLiteral("Address 2")};
    TextField cityController{QStringLiteral("City")};
    TextField stateController{QStringLiteral("State")};
    TextField stateCodeController{QStringLiteral("State Code")};
    TextField countryController{QStringLiteral("Country")};
    TextField pincodeController{QStringLiteral("Pincode")};

    void take(const AccountModel &account);
    void load(const SaleModel &sale);
    sale_model::ShippingAddress shipping() const;
    // A stored sale's delivery shown again for editing, every field (one it lacks, or a sale
    // without a delivery, leaves the field empty).
    void setShipping(const codec::Box<sale_model::ShippingAddress> &address);
    // Places a bill that has no customer yet: at `fallback`'s country and state (the default
    // customer it goes to), or without one at the business location's country, state and state
    // code.
    void takePlace(const AccountModel *fallback);
    // The texts of a new customer made of what was typed (`bill_to::newCustomer`).
    bill_to::Texts typed() const;
};

// A sale's customer treatment: "B2B" for a customer with a GSTIN, "B2C" for any other customer
// and for a sale without one. A sale's tax block starts as `taxDataFor` its customer says, and a
// block that names no treatment is read as "B2C" (`treatmentIn`).
sale_model::TaxData taxDataFor(const AccountModel *customer = nullptr);
QString treatmentIn(const std::optional<sale_model::TaxData> &block);

} // namespace entry_screen
