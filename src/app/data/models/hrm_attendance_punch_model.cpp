#include "app/data/models/hrm_attendance_punch_model.h"

CODEC_RECORD_DEFINE(HrmAttendancePunchModel);

QList<HrmAttendancePunchModel> hrmAttendancePunchModelFromJson(std::string_view text)
{
    return codec::listFromJson<HrmAttendancePunchModel>(text);
}
