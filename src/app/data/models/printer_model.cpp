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
