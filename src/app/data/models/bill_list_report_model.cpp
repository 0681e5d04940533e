#include "app/data/models/bill_list_report_model.h"

CODEC_RECORD_DEFINE(BillListReportModel);

QList<BillListReportModel> billListReportModelFromJson(std::string_view text)
{
    return codec::listFromJson<BillListReportModel>(text);
}
