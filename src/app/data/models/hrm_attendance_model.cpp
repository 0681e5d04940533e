#include "app/data/models/hrm_attendance_model.h"

CODEC_RECORD_DEFINE(hrm_attendance_model::ProjectLine);
CODEC_RECORD_DEFINE(hrm_attendance_model::WorkForceLine);
CODEC_RECORD_DEFINE(HrmAttendanceModel);

QList<HrmAttendanceModel> hrmAttendanceModelFromJson(std::string_view text)
{
    return codec::listFromJson<HrmAttendanceModel>(text);
}
