#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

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
    bool isForKot = false; // kitchen order tickets; absent in entries saved before it existed
    // How a USB printer takes a job: 0 an ESC/POS byte stream, 1 a PDF print job to the
    // system printer `name`; any other value gets nothing.
    qint64 method = 0;
    // Stepped up and down in the printers list and kept; nothing depends on it.
    qint64 billType = 0;
    std::optional<QString> address; // Bluetooth or network address
    std::optional<QString> port;
    std::optional<QString> vendorId;
    std::optional<QString> productId;

    static PrinterModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const PrinterModel &) const = default;
};

QList<PrinterModel> printerModelsFromJson(std::string_view text);
std::string printerModelsToJson(const QList<PrinterModel> &printers);
