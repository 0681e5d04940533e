#include "app/data/models/hrm_department_model.h"

CODEC_RECORD_DEFINE(HrmDepartmentModel);
