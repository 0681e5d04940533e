#include "app/data/models/job_sheet_model.h"

CODEC_RECORD_DEFINE(job_sheet_model::Accessories);
CODEC_RECORD_DEFINE(job_sheet_model::CheckList);
CODEC_RECORD_DEFINE(JobSheetModel);
