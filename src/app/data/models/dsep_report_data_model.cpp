#include "app/data/models/dsep_report_data_model.h"

CODEC_RECORD_DEFINE(dsep_report_data_model::PrimaryTable);
CODEC_RECORD_DEFINE(dsep_report_data_model::PaymentAccount);
CODEC_RECORD_DEFINE(DsepReportDataModel);
