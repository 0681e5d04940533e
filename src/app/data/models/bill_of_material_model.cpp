#include "app/data/models/bill_of_material_model.h"

CODEC_RECORD_DEFINE(BomProductLine);
CODEC_RECORD_DEFINE(BillOfMaterialModel);

QList<BillOfMaterialModel> billOfMaterialModelFromJson(std::string_view text)
{
    return codec::listFromJson<BillOfMaterialModel>(text);
}
