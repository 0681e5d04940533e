#include "app/data/models/hrm_shift_model.h"

CODEC_RECORD_DEFINE(hrm_shift_model::OverTimeTariff);
CODEC_RECORD_DEFINE(HrmShiftModel);

QList<HrmShiftModel> hrmShiftModelFromJson(std::string_view text)
{
    return codec::listFromJson<HrmShiftModel>(text);
}
