#include "app/data/models/bill_list_report_model.h"

CODEC_RECORD_DEFINE(BillListReportModel);
