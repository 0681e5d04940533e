#include "app/data/models/my_portal_dashboard_data_model.h"

CODEC_RECORD_DEFINE(MyPortalDashboardDataModel);
