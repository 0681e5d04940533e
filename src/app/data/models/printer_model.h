#pragma once

#include "app/data/json/codec.h"

// A printer configured on this device. The list lives in the preference store as JSON text,
// written only by this program.
struct PrinterModel
{
    // For a USB printer driven by PDF, the name of the system printer.
    QString name;
    // "PrinterType.usb", "PrinterType.bluetooth" or "PrinterType.network".
    QString type;
    bool isForInvoice = false;
    bool isForBarcode = false;
    bool isForReports = false;
    // Kitchen order tickets. It and `billType` came later than the other keys, so entries saved
    // before them read with their defaults instead of failing.
    bool isForKot = false;
    // How a USB printer takes a job: 0 an ESC/POS byte stream, 1 a PDF print job to the
    // system printer `name`; any other value gets nothing.
    qint64 method = 0;
    // Stepped up and down in the printers list and kept; nothing depends on it.
    qint64 billType = 0;
    std::optional<QString> address; // Bluetooth or network address
    std::optional<QString> port;
    std::optional<QString> vendorId;
    std::optional<QString> productId;

    template<typename M = PrinterModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("type", &M::type),
                             field("isForInvoice", &M::isForInvoice),
                             field("isForKot", &M::isForKot, codec::byDefault(false)),
                             field("isForBarcode", &M::isForBarcode),
                             field("isForReports", &M::isForReports), field("method", &M::method),
                             field("address", &M::address), field("port", &M::port),
                             field("vendorId", &M::vendorId), field("productId", &M::productId),
                             field("billType", &M::billType, codec::byDefault(0)));
    }
    CODEC_RECORD(PrinterModel);
};

// The codec of the "printers" preference value.
QList<PrinterModel> printerModelsFromJson(std::string_view text);

std::string printerModelsToJson(const QList<PrinterModel> &printers);

// A port as typed or stored: a whole number from 1 to 65535, nothing otherwise (a USB record
// holds its queue's name there).
std::optional<quint16> printerPortNumber(QStringView text);
