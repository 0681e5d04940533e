#include "app/data/models/printer_model.h"

CODEC_RECORD_DEFINE(PrinterModel);
