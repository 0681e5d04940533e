#include "app/data/models/location_model.h"

#include "app/data/json/codec.h"

namespace location_model {

Address Address::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Address a;
    a.buildingNo = r.text("buildingNo");
    a.address1 = r.text("address1");
    a.address2 = r.text("address2");
    a.landmark = r.text("landmark");
    a.state = r.text("State");
    a.stateCode = r.text("stateCode");
    a.country = r.text("Country");
    a.pincode = r.whole("pincode");
    return a;
}

boost::json::object Address::toJson() const
{
    codec::Writer w;
    w.add("buildingNo", buildingNo)
        .add("address1", address1)
        .add("address2", address2)
        .add("landmark", landmark)
        .add("State", state)
        .add("Country", country)
        .add("pincode", pincode)
        .add("stateCode", stateCode);
    return w.take();
}

} // namespace location_model

// Time stamps keep the zone their text names (UTC with a designator, local without).
LocationModel LocationModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    LocationModel m;
    m.address = r.record<location_model::Address>("address");
    m.invoiceNoSeq = r.whole("invoiceNoSeq");
    m.skuSeq = r.whole("skuSeq");
    m.rInvoiceNoSeq = r.whole("rInvoiceNoSeq");
    m.id = r.text("_id");
    m.name = r.text("name");
    m.business = r.text("business");
    m.taxNo = r.text("taxNo");
    m.contactNo = r.whole("contactNo");
    m.contactNo2 = r.asIs("contactNo2");
    m.mailId = r.text("mailId");
    m.website = r.text("website");
    m.createdAt = r.date("createdAt");
    m.updatedAt = r.date("updatedAt");
    m.v = r.whole("__v");
    m.currency = r.record<CurrencyModel>("currency");
    m.purchaseNoSeq = r.whole("purchaseNoSeq");
    m.rPurchaseNoSeq = r.whole("rPurchaseNoSeq");
    m.transactionNoSeq = r.whole("transactionNoSeq");
    m.paymentNoSeq = r.whole("paymentNoSeq");
    m.receiptNoSeq = r.whole("receiptNoSeq");
    m.journalNoSeq = r.whole("journalNoSeq");
    m.jobSheetSeq = r.whole("jobSheetSeq");
    m.uId = r.text("uId");
    return m;
}

boost::json::object LocationModel::toJson() const
{
    codec::Writer w;
    w.add("address", address)
        .add("invoiceNoSeq", invoiceNoSeq)
        .add("skuSeq", skuSeq)
        .add("rInvoiceNoSeq", rInvoiceNoSeq)
        .add("purchaseNoSeq", purchaseNoSeq)
        .add("journalNoSeq", journalNoSeq)
        .add("rPurchaseNoSeq", rPurchaseNoSeq)
        .add("transactionNoSeq", transactionNoSeq)
        .add("paymentNoSeq", paymentNoSeq)
        .add("jobSheetSeq", jobSheetSeq)
        .add("receiptNoSeq", receiptNoSeq)
        .add("taxNo", taxNo)
        .add("_id", id)
        .add("name", name)
        .add("business", business)
        .add("contactNo", contactNo)
        .add("contactNo2", contactNo2)
        .add("mailId", mailId)
        .add("website", website)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("__v", v)
        .add("currency", currency)
        .add("uId", uId);
    return w.take();
}

QList<LocationModel> locationModelsFromJson(std::string_view text)
{
    return codec::listFromJson<LocationModel>(text);
}

std::string locationModelToJson(const LocationModel &location)
{
    return codec::encode(location.toJson());
}
