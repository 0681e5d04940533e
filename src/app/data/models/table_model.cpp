#include "app/data/models/table_model.h"

#include "app/data/models/order_model.h"

CODEC_RECORD_DEFINE(TableGroupModel);
CODEC_RECORD_DEFINE(TableModel);

QList<TableGroupModel> tableGroupModelFromJson(std::string_view text)
{
    return codec::listFromJson<TableGroupModel>(text);
}
