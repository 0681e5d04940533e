#include "app/data/models/crm_dashboard_model.h"

CODEC_RECORD_DEFINE(CrmDashboardModel);

CrmDashboardModel crmDashboardModelFromJson(std::string_view text)
{
    return codec::read<CrmDashboardModel>(codec::parseObject(text));
}
