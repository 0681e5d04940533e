#include "app/data/models/cost_centre_model.h"

CODEC_RECORD_DEFINE(CostCentreModel);
