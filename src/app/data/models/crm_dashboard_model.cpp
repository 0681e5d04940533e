#include "app/data/models/crm_dashboard_model.h"

CODEC_RECORD_DEFINE(CrmDashboardModel);
