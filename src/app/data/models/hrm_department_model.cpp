#include "app/data/models/hrm_department_model.h"

CODEC_RECORD_DEFINE(HrmDepartmentModel);

QList<HrmDepartmentModel> hrmDepartmentModelFromJson(std::string_view text)
{
    return codec::listFromJson<HrmDepartmentModel>(text);
}
