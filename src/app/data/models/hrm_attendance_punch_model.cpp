#include "app/data/models/hrm_attendance_punch_model.h"

CODEC_RECORD_DEFINE(HrmAttendancePunchModel);
