#include "app/data/models/session_model.h"

CODEC_RECORD_DEFINE(SessionModel);
