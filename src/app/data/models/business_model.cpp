#include "app/data/models/business_model.h"

#include "app/data/json/codec.h"

Playground Playground::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Playground m;
    m.isForPlayground = r.requiredFlag("isForPlayground");
    m.parentBusiness = r.text("parentBusiness");
    m.name = r.text("name");
    return m;
}

boost::json::object Playground::toJson() const
{
    codec::Writer w;
    w.add("isForPlayground", std::optional(isForPlayground))
        .add("parentBusiness", parentBusiness)
        .add("name", name);
    return w.take();
}

namespace business_model {

Address Address::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Address a;
    a.address1 = r.text("address1");
    a.address2 = r.text("address2");
    a.city = r.text("city");
    a.country = r.text("country");
    a.state = r.text("state");
    a.stateCode = r.text("stateCode");
    a.pinCode = r.text("pinCode");
    return a;
}

boost::json::object Address::toJson() const
{
    codec::Writer w;
    w.add("address1", address1)
        .add("address2", address2)
        .add("city", city)
        .add("country", country)
        .add("state", state)
        .add("stateCode", stateCode)
        .add("pinCode", pinCode);
    return w.take();
}

} // namespace business_model

OrvanePartnerModel OrvanePartnerModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    OrvanePartnerModel m;
    m.id = r.text("_id");
    m.name = r.text("name");
    m.isActive = r.flag("isActive");
    m.companyName = r.text("companyName");
    m.contactNo = r.whole("contactNo");
    m.contactNo2 = r.whole("contactNo2");
    m.mailId = r.text("mailId");
    m.website = r.text("website");
    m.gstin = r.text("gstin");
    m.address = r.record<business_model::Address>("address");
    m.logoLight = r.text("logoLight");
    m.logoDark = r.text("logoDark");
    return m;
}

boost::json::object OrvanePartnerModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("name", name)
        .add("isActive", isActive)
        .add("companyName", companyName)
        .add("contactNo", contactNo)
        .add("contactNo2", contactNo2)
        .add("mailId", mailId)
        .add("website", website)
        .add("gstin", gstin)
        .add("address", address)
        .add("logoLight", logoLight)
        .add("logoDark", logoDark);
    return w.take();
}

// Time stamps keep the zone their text names. The server sometimes sends only the currency's
// id in place of the record; that reads as no currency.
BusinessModel BusinessModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    BusinessModel m;
    m.id = r.text("_id");
    m.name = r.text("name");
    m.locations = r.list<LocationModel>("locations");
    m.contactNo = r.whole("contactNo");
    m.branches = r.whole("branches");
    m.contactNo2 = r.asIs("contactNo2");
    m.mailId = r.text("mailId");
    m.gstin = r.text("gstin");
    m.country = r.text("country");
    m.logo = r.text("logo");
    m.website = r.text("website");
    m.createdAt = r.date("createdAt");
    m.updatedAt = r.date("updatedAt");
    m.financialYear = r.record<FinancialYearModel>("financialYear");
    m.logoUrl = r.text("logoUrl");
    m.showLocationDataOnInvoice = r.flag("showLocationDataOnInvoice");
    m.isActive = r.flag("isActive").value_or(false);
    m.parentResellerPartner = r.record<OrvanePartnerModel>("parentResellerPartner");
    m.currency = r.recordOrId<CurrencyModel>("currency");
    m.playground = r.record<Playground>("playground");
    return m;
}

boost::json::object BusinessModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("logo", logo)
        .add("showLocationDataOnInvoice", showLocationDataOnInvoice)
        .add("name", name)
        .add("gstin", gstin)
        .add("locations", locations)
        .add("contactNo", contactNo)
        .add("branches", branches)
        .add("country", country)
        .add("contactNo2", contactNo2)
        .add("mailId", mailId)
        .add("website", website)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("financialYear", financialYear)
        .add("logoUrl", logoUrl)
        .add("parentResellerPartner", parentResellerPartner)
        .add("isActive", isActive)
        .add("currency", currency)
        .add("playground", playground);
    return w.take();
}

// The list of the user's businesses; every element must be an object.
QList<BusinessModel> businessModelsFromJson(std::string_view text)
{
    return codec::listFromJson<BusinessModel>(text);
}

// The body of a business registration.
std::string businessModelToJson(const BusinessModel &business)
{
    return codec::encode(business.toJson());
}
