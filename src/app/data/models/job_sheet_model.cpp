#include "app/data/models/job_sheet_model.h"

CODEC_RECORD_DEFINE(job_sheet_model::Accessories);
CODEC_RECORD_DEFINE(job_sheet_model::CheckList);
CODEC_RECORD_DEFINE(JobSheetModel);

QList<JobSheetModel> jobSheetModelsFromJson(std::string_view text)
{
    return codec::listFromJson<JobSheetModel>(text);
}

JobSheetModel jobSheetModelFromJson(std::string_view text)
{
    return codec::read<JobSheetModel>(codec::parseObject(text));
}
