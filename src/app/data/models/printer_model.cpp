#include "app/data/models/printer_model.h"

#include "app/data/json/codec.h"

// `isForKot` and `billType` came later than the other keys, so entries saved before them
// read with their defaults instead of failing.
PrinterModel PrinterModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    PrinterModel m;
    m.name = r.requiredText("name");
    m.type = r.requiredText("type");
    m.isForInvoice = r.requiredFlag("isForInvoice");
    m.isForBarcode = r.requiredFlag("isForBarcode");
    m.isForReports = r.requiredFlag("isForReports");
    m.isForKot = r.flag("isForKot").value_or(false);
    m.method = r.requiredWhole("method");
    m.billType = r.whole("billType").value_or(0);
    m.address = r.text("address");
    m.port = r.text("port");
    m.vendorId = r.text("vendorId");
    m.productId = r.text("productId");
    return m;
}

boost::json::object PrinterModel::toJson() const
{
    codec::Writer w;
    w.add("name", name)
        .add("type", type)
        .add("isForInvoice", std::optional(isForInvoice))
        .add("isForKot", std::optional(isForKot))
        .add("isForBarcode", std::optional(isForBarcode))
        .add("isForReports", std::optional(isForReports))
        .add("method", std::optional(method))
        .add("address", address)
        .add("port", port)
        .add("vendorId", vendorId)
        .add("productId", productId)
        .add("billType", std::optional(billType));
    return w.take();
}

// The codec of the "printers" preference value.
QList<PrinterModel> printerModelsFromJson(std::string_view text)
{
    return codec::listFromJson<PrinterModel>(text);
}

std::string printerModelsToJson(const QList<PrinterModel> &printers)
{
    return codec::listToJson(printers);
}
