#include "app/data/models/printer_model.h"

CODEC_RECORD_DEFINE(PrinterModel);

QList<PrinterModel> printerModelsFromJson(std::string_view text)
{
    return codec::listFromJson<PrinterModel>(text);
}

std::string printerModelsToJson(const QList<PrinterModel> &printers)
{
    return codec::listToJson(printers);
}

std::optional<quint16> printerPortNumber(QStringView text)
{
    bool ok = false;
    const uint number = text.trimmed().toUInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return std::nullopt;
    return quint16(number);
}
